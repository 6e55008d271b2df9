#pragma once

#include "platform/program_starter.h"

#include <QProcessEnvironment>
#include <QStringList>
#include <QTimer>
#include <memory>
#include <optional>

namespace platform {

// Starts the DOS programs through DOSBox: reads the launcher file, mounts the game folder as
// C: (and the folders of host paths in the command line as further drives), runs the program
// there and never waits for it.
class DosBoxStarter : public ProgramStarter {
  public:
    explicit DosBoxStarter(
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment());

    bool start(const LaunchRequest& request, QString* error) override;
    bool check(const LaunchRequest& request, QString* error) override;

    bool running() const override;
    void whenEnded(std::function<void()> ended) override;

    // The process id of the last DOSBox started (0 before any).
    qint64 lastProcessId() const { return m_lastPid; }

  private:
    struct Run {
        QString dosbox;
        QStringList arguments;
    };
    std::optional<Run> prepare(const LaunchRequest& request, QString* error) const;

    // Notices DOSBox ending: it runs detached, so it is looked for now and then.
    void watch();

    QProcessEnvironment m_environment;
    qint64 m_lastPid = 0;
    QList<qint64> m_started;
    QList<std::function<void()>> m_whenEnded;
    std::unique_ptr<QTimer> m_watch;
};

} // namespace platform
