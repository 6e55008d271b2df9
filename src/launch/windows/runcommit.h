#pragma once

#include <QDialog>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

namespace core {
class Program;
}

namespace launch {

// "Running Commit": prepares the game folder for a DukeMatch game, starts COMMIT and, after a
// game in a DOS box, cleans up. Its progress bar shows only this window's own steps.
class runcommit : public QDialog {
    Q_OBJECT
  public:
    explicit runcommit(core::Program& program);

    QLabel* Label1;             // status text
    QProgressBar* ProgressBar1; // 0 to 100
    QPushButton* Command1;      // "&Ok"

    // Shown modally without blocking the caller; showing it starts the launch.
    void showModal();
    // The launch, run each time the window is shown (the kind from DMPlainLaunch).
    void Form_Activate();
    // "&Ok": re-reads the buffers, removes what the launch copied and hides.
    void Command1_Click();

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    bool plainPath(QString& line, QString* error);
    bool settingsPath(QString& line, QString* error);
    bool waitForSteps(bool plain, QString* error);
    void installLevelMaps();
    // A preparation step failed: say which and why, and leave as the close command does.
    void stopLaunch(const QString& reason);
    // The system's close command: buffers re-read, hidden, made afresh at the next launch.
    void closeRoad();

    core::Program& m_program;
    bool m_preparing = false;
};

} // namespace launch
