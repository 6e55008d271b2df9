#pragma once

#include "launch/windows/RunWindow.h"

namespace launch {

// "Running Duke3D": prepares the game folder for a single-player game, starts the game and,
// after a game in a DOS box, cleans up. Its progress bar is also the shared progress display
// of launch preparation.
class runduke : public RunWindow {
    Q_OBJECT
  public:
    explicit runduke(core::Program& program);

    // The launch, run each time the window is shown (the kind from SPPlainLaunch).
    void Form_Activate() override;
    // "&Ok": offers to keep a recorded demo, re-reads the buffers, hides and cleans up.
    void Command1_Click() override;
    // Offers to keep the demo the game recorded.
    void promptfordemo();
    // The shared progress display; never past its maximum.
    void setProgress(int value);

  protected:
    std::function<void()> discarder() override;
    void removeInstalledFiles() override;

  private:
    // The single-player launcher of this launch kind and mode.
    QString launcherName() const;
    bool plainPath(QString& line, QString* error);
    bool settingsPath(QString& line, QString* error);
};

} // namespace launch
