@echo off
rem Stand-in for the multiplayer launcher COMMIT of the demo game folder: it shows the
rem command line it received and the COMMIT.DAT it would read, writes the command line
rem to CMDLINE.TXT and waits for a key.
echo COMMIT.DAT of the game folder:
if exist COMMIT.DAT type COMMIT.DAT
if not exist COMMIT.DAT echo (missing)
echo.
echo The stand-in COMMIT received this command line:
echo "%1 %2 %3 %4 %5 %6 %7 %8 %9"
echo %1 %2 %3 %4 %5 %6 %7 %8 %9> CMDLINE.TXT
echo It is also in CMDLINE.TXT in the game folder.
pause
