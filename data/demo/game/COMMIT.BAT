@echo off
rem Stand-in for the multiplayer launcher of the demo game folder: it shows the
rem command line it was given and the connection COMMIT.DAT asks for, and keeps
rem the command line in COMMIT.LOG so that a run without a screen can be checked.
echo COMMIT (demo stand-in) was started with:
echo [%1 %2 %3 %4 %5 %6 %7 %8 %9]
echo COMMIT %1 %2 %3 %4 %5 %6 %7 %8 %9> COMMIT.LOG
if exist COMMIT.DAT type COMMIT.DAT
if not exist COMMIT.DAT echo COMMIT.DAT is missing.
