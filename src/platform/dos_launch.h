#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// How a launcher file turns into a DOSBox run: the launcher file's settings, the DOS command
// with its drives, and DOSBox's arguments. Plain values, so every rule is testable without
// starting anything.
namespace platform::doslaunch {

// A launcher file (INI style):
//   [Launcher]
//   Program=DUKE3D        the DOS program in the game folder (.COM, .EXE or .BAT)
//   Screen=Window         Window (a DOS box) or FullScreen (MS-DOS mode)
//   DOSBox=dosbox         the DOSBox command (optional)
//   Options=              further DOSBox arguments, e.g. -conf quiet.conf (optional)
//   IPX=Host              a network game: Host starts DOSBox's IPX tunnel here, an address
//                         joins the tunnel of that machine, empty sets up nothing (optional)
//   IPXPort=19900         the tunnel's UDP port (optional)
struct LauncherSettings {
    QString program;
    bool fullScreen = false;
    QString dosbox = QStringLiteral("dosbox");
    QStringList options;
    QString ipxHost; // empty: no IPX; "Host" (any case): this machine hosts
    // Above 1023, so a player who is not root may open it.
    int ipxPort = 19900;
};

std::optional<LauncherSettings> parseLauncher(const QByteArray& text, const QString& fileName,
                                              QString* error);

// The drive on which DUKE3D.CFG names an RTS file that lies outside the game folder.
inline constexpr char16_t kRtsDrive = u'R';

// How a DOS program in gameFolder opens hostFile: by its name alone when the file lies in
// the game folder (the current folder), otherwise on drive, whose folder the launch mounts.
QString dosFileName(const QString& hostFile, const QString& gameFolder, QChar drive);

// Why DOS cannot open a file of this name (too long, a blank, a character DOS cannot hold, a
// misplaced dot), as words that follow "its name"; empty when it can: 1 to 8 characters,
// optionally a dot and 1 to 3 more.
QString dosNameProblem(const QString& name);
bool isDosName(const QString& name);

// Why DOSBox cannot take the host folder on a mount line as it is (a line break or other
// control character, a double quote, a name longer than its mount holds), as words that
// follow "its name"; empty when it can.
QString mountProblem(const QString& folder);
// The longest folder (in bytes) DOSBox mounts; a longer one overruns its drive description.
inline constexpr int kMaxMountFolder = 238;
// The message for a folder that mountProblem refuses.
QString unmountableFolderMessage(const QString& folder, const QString& problem);

// The longest text DOS hands a program after its name (the blank before it included).
inline constexpr int kMaxCommandTail = 126;

struct Mount {
    QChar drive;
    QString folder; // host folder
};

struct DosCommand {
    QList<Mount> mounts; // C: (the game folder) first
    QString program;     // file name in the game folder, e.g. DUKE3D.EXE
    bool batch = false;
    QString tail; // what the program receives after its name: a blank and the command line
};

// Builds the DOS command that runs the launcher's program in gameFolder with the command line.
// Host paths in the line (a user map) become paths on further drives. Fails with a message
// for the user when the program is missing or a name or the tail does not fit DOS.
// fixedMounts (drive letters after C:) come before the drives of the command line's paths.
std::optional<DosCommand> buildDosCommand(const LauncherSettings& launcher,
                                          const QString& gameFolder, const QString& commandLine,
                                          QString* error, const QList<Mount>& fixedMounts = {});

// DOSBox's arguments: every DOS command line is its own -c argument. A network game sets up
// DOSBox's IPX as the launcher says.
QStringList dosBoxArguments(const LauncherSettings& launcher, const DosCommand& command,
                            bool network = false);

} // namespace platform::doslaunch
