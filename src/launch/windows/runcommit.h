#pragma once

#include "launch/windows/RunWindow.h"

namespace launch {

// "Running Commit": prepares the game folder for a DukeMatch game, starts COMMIT and, after a
// game in a DOS box, cleans up. Its progress bar shows only this window's own steps.
class runcommit : public RunWindow {
    Q_OBJECT
  public:
    explicit runcommit(core::Program& program);

    // The launch, run each time the window is shown (the kind from DMPlainLaunch).
    void Form_Activate() override;
    // "&Ok": re-reads the buffers, removes what the launch copied and hides.
    void Command1_Click() override;

  protected:
    std::function<void()> discarder() override;
    void removeInstalledFiles() override;

  private:
    // Whether the DukeMatch launcher can start, before anything is written.
    bool launcherReady(QString* error);
    bool plainPath(QString& line, QString* error);
    bool settingsPath(QString& line, QString* error);
    void installLevelMaps();
};

} // namespace launch
