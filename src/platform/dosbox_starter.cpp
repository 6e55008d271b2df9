#include "platform/dosbox_starter.h"

#include "platform/dos_launch.h"
#include "platform/dosfs.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace platform {

DosBoxStarter::DosBoxStarter(QProcessEnvironment environment)
    : m_environment(std::move(environment)) {}

namespace {

QList<doslaunch::Mount> fixedMounts(const LaunchRequest& request) {
    QList<doslaunch::Mount> mounts;
    for (const LaunchRequest::Drive& d : request.fixedDrives)
        mounts.append({d.letter, d.folder});
    return mounts;
}

} // namespace

std::optional<DosBoxStarter::Run> DosBoxStarter::prepare(const LaunchRequest& request,
                                                         QString* error) const {
    auto fail = [error](const QString& text) -> std::optional<Run> {
        if (error)
            *error = text;
        return std::nullopt;
    };

    const QString launcherPath = dosfs::resolve(request.launcherFile);
    const QString launcherName = QFileInfo(request.launcherFile).fileName();
    if (!QFileInfo(launcherPath).isFile())
        return fail(QStringLiteral("The launcher file %1 is missing from the folder %2.\r"
                                   "The next start of the program copies it there again from the "
                                   "launchers it ships.")
                        .arg(launcherName, QFileInfo(request.launcherFile).path()));
    QString reason;
    const std::optional<QByteArray> text = dosfs::readFile(launcherPath, &reason);
    if (!text)
        return fail(
            QStringLiteral("The launcher file %1 cannot be read: %2").arg(launcherPath, reason));
    const auto launcher = doslaunch::parseLauncher(*text, launcherPath, error);
    if (!launcher)
        return std::nullopt;

    const QString dosbox =
        QFileInfo(launcher->dosbox).isAbsolute()
            ? (QFileInfo(launcher->dosbox).isExecutable() ? launcher->dosbox : QString())
            : QStandardPaths::findExecutable(launcher->dosbox);
    if (dosbox.isEmpty())
        return fail(QStringLiteral("DOSBox, which runs the game's DOS programs, was not found "
                                   "(looked for \"%1\").\rInstall it (on Debian: sudo apt-get "
                                   "install dosbox), or name its path on the DOSBox line of the "
                                   "launcher file %2.")
                        .arg(launcher->dosbox, launcherPath));

    const auto command = doslaunch::buildDosCommand(
        *launcher, request.gameFolder, request.commandLine, error, fixedMounts(request));
    if (!command)
        return std::nullopt;
    return Run{dosbox, doslaunch::dosBoxArguments(*launcher, *command, request.network)};
}

bool DosBoxStarter::check(const LaunchRequest& request, QString* error) {
    return prepare(request, error).has_value();
}

bool DosBoxStarter::start(const LaunchRequest& request, QString* error) {
    const std::optional<Run> run = prepare(request, error);
    if (!run)
        return false;
    QProcess process;
    process.setProgram(run->dosbox);
    process.setArguments(run->arguments);
    process.setWorkingDirectory(dosfs::resolve(request.gameFolder));
    process.setProcessEnvironment(m_environment);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    qint64 pid = 0;
    if (!process.startDetached(&pid)) {
        if (error)
            *error = QStringLiteral("DOSBox (%1) could not be started: %2")
                         .arg(run->dosbox, process.errorString());
        return false;
    }
    m_lastPid = pid;
    return true;
}

} // namespace platform
