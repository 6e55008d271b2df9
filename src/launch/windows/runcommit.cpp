#include "launch/windows/runcommit.h"

#include "core/windows/BRENVAMain.h"
#include "core/windows/Program.h"
#include "core/windows/buffers.h"
#include "core/windows/center_form.h"
#include "core/windows/settings_io.h"
#include "core/windows/startup_steps.h"
#include "launch/game_command_line.h"
#include "launch/pif_launcher.h"
#include "launch/windows/LaunchPage.h"
#include "launch/windows/commit_steps.h"
#include "launch/windows/launch_road.h"
#include "launch/windows/levels_steps.h"
#include "launch/windows/runduke.h"
#include "platform/gui/event_loop.h"
#include "platform/prompts.h"

#include <QApplication>
#include <QCloseEvent>
#include <QTimer>
#include <QVBoxLayout>

launch::runcommit& core::Program::runcommit() {
    return window<launch::runcommit>();
}

namespace launch {

using platform::yieldToEventLoop;

runcommit::runcommit(core::Program& program) : m_program(program) {
    setObjectName(QStringLiteral("runcommit"));
    setWindowTitle(QStringLiteral("Running Commit"));
    Label1 = new QLabel(QStringLiteral("Finished Running Duke Nukem 3D"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    Command1 = new QPushButton(QStringLiteral("&Ok"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    auto* l = new QVBoxLayout(this);
    l->addWidget(Label1);
    l->addWidget(ProgressBar1);
    l->addWidget(Command1, 0, Qt::AlignCenter);
    setMinimumWidth(340);
    adjustSize();
    core::CenterForm(*this);
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
}

void runcommit::showModal() {
    setWindowModality(Qt::ApplicationModal);
    show();
    raise();
    activateWindow();
}

void runcommit::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The launch starts once the window is on the screen.
    if (!event->spontaneous())
        QTimer::singleShot(0, this, [this] {
            if (isVisible() && !m_preparing)
                Form_Activate();
        });
}

void runcommit::Form_Activate() {
    LaunchState& launch = m_program.state().launch;
    m_preparing = true;
    core::CenterForm(*this);
    Label1->setText(QStringLiteral("Preparing to Launch DukeMatch"));
    Command1->hide();
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    ProgressBar1->show();
    yieldToEventLoop();

    const bool plain = launch.DMPlainLaunch;
    QString line;
    QString error;
    bool ready = plain ? plainPath(line, &error) : settingsPath(line, &error);
    platform::setWaitCursor(false);
    if (ready)
        ready = waitForSteps(plain, &error);
    if (ready) {
        ProgressBar1->setValue(100);
        if (!launch.DMDOSVMode)
            Label1->setText(plain ? QStringLiteral("Shutting Down GUI and Launching Commit")
                                  : QStringLiteral("Shutting Down GUI and Lauching Commit"));
        ready = StartLauncher(m_program, PifLauncher(LaunchKind::DukeMatch, launch.DMDOSVMode),
                              line, &error);
    }
    m_preparing = false;
    if (!ready) {
        stopLaunch(error);
        return;
    }
    if (!launch.DMDOSVMode) {
        // The program makes way for the full-screen game, but keeps what the user set up.
        core::SaveSettings(m_program);
        m_program.endProgram(0);
    }
    // The program does not wait for COMMIT or the game.
    ProgressBar1->hide();
    Label1->setText(QStringLiteral("Finished Running Duke Nukem 3D"));
    Command1->setEnabled(true);
    Command1->show();
}

void runcommit::installLevelMaps() {
    // The level maps advance the shared progress display, not this window's own.
    InstallLevelMaps(m_program, [this] {
        if (m_program.state().launch.showProgress)
            m_program.state().launch.showProgress(m_program.runduke().ProgressBar1->value() + 1);
    });
}

bool runcommit::plainPath(QString& line, QString* error) {
    LaunchState& launch = m_program.state().launch;
    const LaunchPage& lp = m_program.mainWindow().launchPage();
    clearStepFlags(launch.flags, RunPath::DukeMatchPlain);
    setupfile::ControlsToCfg(m_program, false);
    ProgressBar1->setValue(25);
    NetworkToCommit(m_program);
    ProgressBar1->setValue(45);
    if (!WriteDukeCfgStep(m_program, error))
        return false;
    ProgressBar1->setValue(65);
    if (lp.plylistdm->isChecked())
        installLevelMaps();
    else
        launch.flags.LevelMapsReady = true;
    if (!WriteCommitDat(m_program, error))
        return false;
    ProgressBar1->setValue(85);
    BuildDukeMatchCommandLine(m_program, line);
    if (lp.chkboxloadconcgpdm->isChecked())
        InstallConGroupDM(m_program, line);
    else
        launch.flags.ConFilesReady = true;
    return true;
}

bool runcommit::settingsPath(QString& line, QString* error) {
    LaunchState& launch = m_program.state().launch;
    const LaunchPage& lp = m_program.mainWindow().launchPage();
    platform::setWaitCursor(true);
    for (int i = 0; i < 20; ++i)
        yieldToEventLoop();
    clearStepFlags(launch.flags, RunPath::DukeMatchWithSettings);
    setupfile::ControlsToCfg(m_program, false);
    ProgressBar1->setValue(20);
    NetworkToCommit(m_program);
    ProgressBar1->setValue(30);
    if (!WriteDukeCfgStep(m_program, error))
        return false;
    ProgressBar1->setValue(45);
    if (!WriteCommitDat(m_program, error))
        return false;
    if (lp.plylistdm->isChecked())
        installLevelMaps();
    else
        launch.flags.LevelMapsReady = true;
    ProgressBar1->setValue(55);
    if (!WriteModifiedConFiles(m_program, error))
        return false;
    ProgressBar1->setValue(85);
    BuildDukeMatchCommandLine(m_program, line);
    line += kWorkingConSwitch;
    return true;
}

bool runcommit::waitForSteps(bool plain, QString* error) {
    // Every step has run to completion by now: one pass of the event loop lets the window
    // show its state, and a flag still clear means its step did not finish and never will.
    const RunPath path = plain ? RunPath::DukeMatchPlain : RunPath::DukeMatchWithSettings;
    yieldToEventLoop();
    const LaunchStepFlags& f = m_program.state().launch.flags;
    if (stepFlagsReady(f, path))
        return true;
    const QStringList open = unfinishedSteps(f, path);
    *error = QStringLiteral("These preparation steps did not finish: %1.")
                 .arg(open.join(QStringLiteral(", ")));
    return false;
}

void runcommit::stopLaunch(const QString& reason) {
    m_program.prompts().warn(QStringLiteral("Launch stopped"),
                             reason + QStringLiteral("\rThe DukeMatch game was not started."));
    closeRoad();
}

void runcommit::Command1_Click() {
    const LaunchPage& lp = m_program.mainWindow().launchPage();
    QApplication::setOverrideCursor(Qt::BusyCursor);
    yieldToEventLoop();
    core::ReadBuffers(m_program);
    DeleteGameFiles(m_program, QStringLiteral("*.MID"));
    if (lp.plylistdm->isChecked())
        RemoveLevelMaps(m_program);
    hide();
    QApplication::restoreOverrideCursor();
}

void runcommit::closeEvent(QCloseEvent* event) {
    // The launch runs to its end before the window can go.
    if (m_preparing) {
        event->ignore();
        return;
    }
    event->accept();
    closeRoad();
}

void runcommit::closeRoad() {
    yieldToEventLoop();
    core::ReadBuffers(m_program);
    hide();
    // Made afresh at the next launch; not from inside its own event handling.
    core::Program* program = &m_program;
    QTimer::singleShot(0, program, [program] { program->discard<runcommit>(); });
}

} // namespace launch
