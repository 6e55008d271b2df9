/*
 * Gives tests a DOSBox run without devices: SDL's dummy drivers replace screen and sound, and a
 * flag set by the starter's callback decides the result.
 */
#include "support/dosbox_process.h"

#include "platform/dosbox_starter.h"

#include <QtCore/qtestsupport_core.h>

#include <csignal>
#include <memory>
#include <sys/types.h>

namespace testsupport {

QProcessEnvironment headlessDosBox() {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("SDL_VIDEODRIVER", "dummy");
    env.insert("SDL_AUDIODRIVER", "dummy");
    return env;
}

namespace {

// QCoreApplication keeps a reference to argc and the argv pointer, so both must outlive it.
int argc = 1;
char name[] = "tests";
char* argv[] = {name, nullptr};

} // namespace

EventLoopForTest::EventLoopForTest() {
    if (!QCoreApplication::instance())
        m_app.emplace(argc, argv);
}

bool endedByItself(platform::DosBoxStarter& starter) {
    // Shared, so that a notice coming after the wait gave up finds it still there.
    const auto ended = std::make_shared<bool>(false);
    starter.whenEnded([ended] { *ended = true; });
    // No events run after the kill, so a killed DOSBox still yields false.
    if (!QTest::qWaitFor([ended] { return *ended; }, 30000))
        ::kill(pid_t(starter.lastProcessId()), SIGKILL);
    return *ended;
}

} // namespace testsupport
