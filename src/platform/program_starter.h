#pragma once

#include <QString>

namespace platform {

// What a launcher is asked to run: the launcher file (found ignoring case),
// the command line appended after one blank, and the game folder made current.
struct LaunchRequest {
    QString launcherFile;
    QString commandLine;
    QString gameFolder;
};

// Starts a DOS program through a launcher file without waiting for it.
class ProgramStarter {
public:
    virtual ~ProgramStarter() = default;
    // False with a message for the user when the launcher cannot be started.
    virtual bool start(const LaunchRequest& request, QString* error) = 0;
};

} // namespace platform
