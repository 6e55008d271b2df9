#pragma once

#include <QDialog>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

namespace core {
class Program;
}

namespace launch {

// "Running Duke3D": prepares the game folder for a single-player game, starts the game and,
// after a game in a DOS box, cleans up. Its progress bar is also the shared progress display
// of launch preparation.
class runduke : public QDialog {
    Q_OBJECT
  public:
    explicit runduke(core::Program& program);

    QLabel* Label1;             // status text
    QProgressBar* ProgressBar1; // 0 to 100
    QPushButton* Command1;      // "&Ok"

    // Shown modally without blocking the caller; showing it starts the launch.
    void showModal();
    // The launch, run each time the window is shown (the kind from SPPlainLaunch).
    void Form_Activate();
    // "&Ok": offers to keep a recorded demo, re-reads the buffers, hides and cleans up.
    void Command1_Click();
    // Offers to keep the demo the game recorded.
    void promptfordemo();
    // The shared progress display; never past its maximum.
    void setProgress(int value);

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    bool plainPath(QString& line, QString* error);
    bool settingsPath(QString& line, QString* error);
    bool waitForSteps(bool plain, QString* error);
    // A preparation step failed: say which and why, and leave as the close command does.
    void stopLaunch(const QString& reason);
    // The system's close command: buffers re-read, hidden, made afresh at the next launch.
    void closeRoad();

    core::Program& m_program;
    bool m_preparing = false;
};

} // namespace launch
