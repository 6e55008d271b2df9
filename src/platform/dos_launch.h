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
struct LauncherSettings {
    QString program;
    bool fullScreen = false;
    QString dosbox = QStringLiteral("dosbox");
    QStringList options;
};

std::optional<LauncherSettings> parseLauncher(const QByteArray& text, const QString& fileName,
                                              QString* error);

// The drive on which DUKE3D.CFG names an RTS file that lies outside the game folder.
inline constexpr char16_t kRtsDrive = u'R';

// How a DOS program in gameFolder opens hostFile: by its name alone when the file lies in
// the game folder (the current folder), otherwise on drive, whose folder the launch mounts.
QString dosFileName(const QString& hostFile, const QString& gameFolder, QChar drive);

// DOS cannot open longer names: 1 to 8 characters, optionally a dot and 1 to 3 more.
bool isDosName(const QString& name);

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

// DOSBox's arguments: every DOS command line is its own -c argument.
QStringList dosBoxArguments(const LauncherSettings& launcher, const DosCommand& command);

} // namespace platform::doslaunch
