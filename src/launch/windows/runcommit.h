#pragma once

#include "launch/windows/RunWindow.h"

#include <array>

namespace launch {

// "Running Commit": prepares the game folder for a DukeMatch game, starts COMMIT and, after a
// game in a DOS box, cleans up. Its progress bar shows only this window's own steps.
class runcommit : public RunWindow {
    Q_OBJECT
  public:
    explicit runcommit(core::Program& program);

    // For a network game: whether this computer hosts or joins, and on which port.
    QLabel* NetworkLabel;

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
    // The steps both paths begin with, up to DUKE3D.CFG written; `progress` holds the bar's
    // positions along the way.
    bool beginPath(RunPath path, const std::array<int, 3>& progress, QString* error);
    // The level maps go in when the player's list asks for them; the copies begin here.
    void levelMapsStep();
    bool plainPath(QString& line, QString* error);
    bool settingsPath(QString& line, QString* error);
    void installLevelMaps();
};

} // namespace launch
