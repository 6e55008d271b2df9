#pragma once

#include <QCoreApplication>
#include <QProcessEnvironment>
#include <optional>

namespace platform {
class DosBoxStarter;
}

namespace testsupport {

// The environment DOSBox runs in without a screen or sound device.
QProcessEnvironment headlessDosBox();

// The event loop a wait on a starter needs, for a test binary that has no application object:
// one lives as long as this when there is none yet.
class EventLoopForTest {
  public:
    EventLoopForTest();

  private:
    std::optional<QCoreApplication> m_app;
};

// Waits, up to 30 s, until the starter tells that the DOSBox it started has ended (as the program
// learns it); kills that DOSBox when it does not. Whether it left by itself. Needs an event loop.
bool endedByItself(platform::DosBoxStarter& starter);

} // namespace testsupport
