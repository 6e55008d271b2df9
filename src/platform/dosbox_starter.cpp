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

bool DosBoxStarter::start(const LaunchRequest& request, QString* error) {
    auto fail = [error](const QString& text) {
        if (error)
            *error = text;
        return false;
    };

    const QString launcherPath = dosfs::resolve(request.launcherFile);
    const QString launcherName = QFileInfo(request.launcherFile).fileName();
    if (!QFileInfo(launcherPath).isFile())
        return fail(QStringLiteral("The launcher file %1 is missing from the folder %2.\r"
                                   "Reinstall the program to restore its Pifs folder.")
                        .arg(launcherName, QFileInfo(request.launcherFile).path()));
    QString reason;
    const std::optional<QByteArray> text = dosfs::readFile(launcherPath, &reason);
    if (!text)
        return fail(
            QStringLiteral("The launcher file %1 cannot be read: %2").arg(launcherPath, reason));
    const auto launcher = doslaunch::parseLauncher(*text, launcherPath, error);
    if (!launcher)
        return false;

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

    const auto command =
        doslaunch::buildDosCommand(*launcher, request.gameFolder, request.commandLine, error,
                                   fixedMounts(request));
    if (!command)
        return false;

    QProcess process;
    process.setProgram(dosbox);
    process.setArguments(doslaunch::dosBoxArguments(*launcher, *command));
    process.setWorkingDirectory(dosfs::resolve(request.gameFolder));
    process.setProcessEnvironment(m_environment);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    qint64 pid = 0;
    if (!process.startDetached(&pid))
        return fail(QStringLiteral("DOSBox (%1) could not be started: %2")
                        .arg(dosbox, process.errorString()));
    m_lastPid = pid;
    return true;
}

} // namespace platform
