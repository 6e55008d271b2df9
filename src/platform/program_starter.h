#pragma once

#include <QList>
#include <QString>
#include <functional>

namespace platform {

// What a launcher is asked to run: the launcher file (found ignoring case),
// the command line appended after one blank, and the game folder made current.
struct LaunchRequest {
    QString launcherFile;
    QString commandLine;
    QString gameFolder;
    // Host folders that files written for DOS (DUKE3D.CFG) name by a drive of their own.
    struct Drive {
        QChar letter;
        QString folder;
    };
    QList<Drive> fixedDrives = {};
    // A network game: DOSBox's IPX is set up as the launcher file says.
    bool network = false;
};

// Starts a DOS program through a launcher file without waiting for it.
class ProgramStarter {
  public:
    virtual ~ProgramStarter() = default;
    // False with a message for the user when the launcher cannot be started.
    virtual bool start(const LaunchRequest& request, QString* error) = 0;
    // Whether start would start the program, with start's message when it would not; asked
    // before a launch writes anything into the game folder.
    virtual bool check(const LaunchRequest& request, QString* error) = 0;

    // Whether a program this starter started still runs: the files it uses stay in place.
    virtual bool running() const { return false; }
    // Runs ended once, from the event loop, when no program this starter started runs any
    // more; at once when none runs.
    virtual void whenEnded(std::function<void()> ended) { ended(); }
};

} // namespace platform
