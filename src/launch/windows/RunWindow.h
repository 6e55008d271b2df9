#pragma once

#include "launch/pif_launcher.h"

#include <QDialog>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <functional>

namespace core {
class Program;
}

namespace launch {

// What the single-player and DukeMatch run windows share: the status text, the progress bar
// and the Ok button, the modal showing that starts the launch, the closing road, and how a
// launch that cannot go on is stopped.
class RunWindow : public QDialog {
    Q_OBJECT
  public:
    QLabel* Label1;             // status text
    QProgressBar* ProgressBar1; // 0 to 100
    QPushButton* Command1;      // "&Ok"

    // Shown modally without blocking the caller; showing it starts the launch.
    void showModal();
    // The launch, run each time the window is shown.
    virtual void Form_Activate() = 0;
    // "&Ok" after a game in a DOS box.
    virtual void Command1_Click() = 0;

  protected:
    RunWindow(core::Program& program, const QString& name, const QString& title,
              const QString& notStarted);

    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

    // The window as a launch begins: the status text, the bar at 0, no Ok button.
    void beginPreparing(const QString& status);
    // The window after starting a game in a DOS box: the program does not wait for it.
    void showFinished();
    // Whether every step of the path set its flag; a flag still clear means its step did
    // not finish and never will.
    bool waitForSteps(RunPath path, QString* error);
    // From here on the launch puts files into the game folder.
    void beginCopies() { m_copiesBegan = true; }
    // A preparation step failed: say which and why, take out what the launch put into the
    // game folder, and leave as the close command does.
    void stopLaunch(const QString& reason);
    // What Ok takes out of the game folder after a game: the level maps and music.
    virtual void removeInstalledFiles() = 0;
    // Nothing a running game uses is taken away or read again under it: while the game the
    // launch started still runs, the window says it waits and does then once the game has
    // ended. True when it waits.
    bool waitForGame(const std::function<void()>& then);
    // The system's close command: buffers re-read, hidden, made afresh at the next launch.
    void closeRoad();
    // What unloads the window (run later, when it may already be gone); the next launch
    // makes it afresh.
    virtual std::function<void()> discarder() = 0;

    core::Program& m_program;
    bool m_preparing = false;

  private:
    QString m_notStarted;
    bool m_copiesBegan = false;
    bool m_waiting = false;
};

} // namespace launch
