/*
 * Turns a launch request into a detached DOSBox process and tells callers when the processes it
 * started have ended. Both check() and start() go through prepare(), which stops at the first step
 * that fails and starts nothing itself. A successful start() adds the process id to m_started, the
 * list that running() reads and watch() prunes. Callbacks queued by whenEnded() wait until that
 * list is empty, and they need a running Qt event loop, since a timer drives watch().
 */
#include "platform/dosbox_starter.h"

#include "platform/dos_launch.h"
#include "platform/dosfs.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <csignal>
#include <utility>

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

    // An absolute path is taken only if it is executable; other names are looked up in this
    // program's own PATH, not the one in m_environment. Both misses end as an empty string.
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
    // Relative paths among the DOSBox options, such as -conf quiet.conf, are therefore looked for
    // in the game folder.
    process.setWorkingDirectory(dosfs::resolve(request.gameFolder));
    process.setProcessEnvironment(m_environment);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    qint64 pid = 0;
    // Success means only that DOSBox itself began; whether the DOS program ran is not known here.
    if (!process.startDetached(&pid)) {
        if (error)
            *error = QStringLiteral("DOSBox (%1) could not be started: %2")
                         .arg(run->dosbox, process.errorString());
        return false;
    }
    m_lastPid = pid;
    m_started << pid;
    return true;
}

namespace {

// Alive, and not a zombie waiting to be reaped.
bool processRuns(qint64 pid) {
#ifdef Q_OS_LINUX
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (pid <= 0 || !stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray s = stat.readAll();
    // The state letter follows the last ')', as the process name in the parentheses may hold one
    // too: in "1234 (dosbox) S 1" close is 12 and the letter stands at 14.
    const qsizetype close = s.lastIndexOf(')');
    return close > 0 && s.mid(close + 2, 1) != "Z";
#else
    // Signal 0 delivers nothing and only tests the process; zero or a negative id would address
    // process groups.
    return pid > 0 && ::kill(pid_t(pid), 0) == 0;
#endif
}

} // namespace

bool DosBoxStarter::running() const {
    for (qint64 pid : m_started)
        if (processRuns(pid))
            return true;
    return false;
}

void DosBoxStarter::whenEnded(std::function<void()> ended) {
    m_whenEnded << std::move(ended);
    if (!m_watch) {
        m_watch = std::make_unique<QTimer>();
        m_watch->setInterval(250);
        QObject::connect(m_watch.get(), &QTimer::timeout, m_watch.get(), [this] { watch(); });
    }
    m_watch->start();
    // Checks on the next pass of the event loop, so with nothing running the callback comes
    // without the 250 ms wait, yet not from inside this call.
    QTimer::singleShot(0, m_watch.get(), [this] { watch(); });
}

void DosBoxStarter::watch() {
    m_started.removeIf([](qint64 pid) { return !processRuns(pid); });
    // With two whenEnded() calls in a row, the first check may serve both callbacks and the second
    // finds none left.
    if (!m_started.isEmpty() || m_whenEnded.isEmpty())
        return;
    m_watch->stop();
    // The queue is emptied and the timer stopped before the calls, so a callback may start DOSBox
    // again and call whenEnded() without disturbing this loop.
    const QList<std::function<void()>> waiting = std::exchange(m_whenEnded, {});
    for (const auto& ended : waiting)
        ended();
}

} // namespace platform
