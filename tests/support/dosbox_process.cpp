#include "support/dosbox_process.h"

#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <csignal>
#include <sys/types.h>

namespace testsupport {

QProcessEnvironment headlessDosBox() {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("SDL_VIDEODRIVER", "dummy");
    env.insert("SDL_AUDIODRIVER", "dummy");
    return env;
}

bool running(qint64 pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (pid <= 0 || !stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray s = stat.readAll();
    const int close = s.lastIndexOf(')');
    return close > 0 && s.mid(close + 2, 1) != "Z";
}

bool endedByItself(qint64 pid) {
    QElapsedTimer clock;
    clock.start();
    while (running(pid) && clock.elapsed() < 30000)
        QThread::msleep(50);
    const bool ended = !running(pid);
    if (!ended)
        ::kill(pid_t(pid), SIGKILL);
    return ended;
}

} // namespace testsupport
