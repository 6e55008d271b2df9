#include "launch/windows/runduke.h"

#include "core/windows/BRENVAMain.h"
#include "core/windows/Program.h"
#include "core/windows/buffers.h"
#include "core/windows/center_form.h"
#include "core/windows/startup_steps.h"
#include "launch/game_command_line.h"
#include "launch/pif_launcher.h"
#include "launch/windows/LaunchPage.h"
#include "launch/windows/launch_road.h"
#include "launch/windows/levels_steps.h"
#include "platform/gui/event_loop.h"
#include "platform/prompts.h"

#include <QApplication>
#include <QCloseEvent>
#include <QTimer>
#include <QVBoxLayout>

launch::runduke& core::Program::runduke() {
    return window<launch::runduke>();
}

namespace launch {

using platform::yieldToEventLoop;

runduke::runduke(core::Program& program) : m_program(program) {
    setObjectName(QStringLiteral("runduke"));
    setWindowTitle(QStringLiteral("Running Duke3D"));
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

void runduke::showModal() {
    setWindowModality(Qt::ApplicationModal);
    show();
    raise();
    activateWindow();
}

void runduke::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The launch starts once the window is on the screen.
    if (!event->spontaneous())
        QTimer::singleShot(0, this, [this] {
            if (isVisible() && !m_preparing)
                Form_Activate();
        });
}

void runduke::setProgress(int value) {
    ProgressBar1->setValue(qBound(ProgressBar1->minimum(), value, ProgressBar1->maximum()));
}

void runduke::Form_Activate() {
    LaunchState& launch = m_program.state().launch;
    m_preparing = true;
    Label1->setText(QStringLiteral("Preparing to Launch Duke3d"));
    Command1->hide();
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    ProgressBar1->show();
    yieldToEventLoop();

    const bool plain = launch.SPPlainLaunch;
    QString line;
    QString error;
    bool ready = plain ? plainPath(line, &error) : settingsPath(line, &error);
    if (ready)
        ready = waitForSteps(plain, &error);
    platform::setWaitCursor(false);
    if (ready) {
        const LaunchKind kind =
            plain ? LaunchKind::SinglePlayerPlain : LaunchKind::SinglePlayerWithSettings;
        if (!launch.SPDOSVMode)
            Label1->setText(QStringLiteral("Shutting Down GUI and Launching Duke3D"));
        ready = StartLauncher(m_program, PifLauncher(kind, launch.SPDOSVMode), line, &error);
    }
    m_preparing = false;
    if (!ready) {
        stopLaunch(error);
        return;
    }
    if (launch.SPDOSVMode) {
        // The program does not wait for the game.
        ProgressBar1->hide();
        Label1->setText(QStringLiteral("Finished Running Duke Nukem 3D"));
        Command1->setEnabled(true);
        Command1->show();
    }
}

bool runduke::plainPath(QString& line, QString* error) {
    LaunchState& launch = m_program.state().launch;
    const LaunchPage& lp = m_program.mainWindow().launchPage();
    clearStepFlags(launch.flags, RunPath::SinglePlayerPlain);
    setupfile::ControlsToCfg(m_program, true);
    if (!WriteDukeCfgStep(m_program, error))
        return false;
    BuildSinglePlayerCommandLine(m_program, line);
    setProgress(55);
    if (lp.plylistsp->isChecked())
        InstallLevelMaps(m_program, [this] { setProgress(ProgressBar1->value() + 1); });
    else
        launch.flags.LevelMapsReady = true;
    InstallDemos(m_program);
    setProgress(88);
    if (lp.chkboxloadCONcgpsp->isChecked()) {
        InstallConGroupSP(m_program, line);
        setProgress(100);
    } else {
        setProgress(100);
        launch.flags.ConFilesReady = true;
    }
    return true;
}

bool runduke::settingsPath(QString& line, QString* error) {
    LaunchState& launch = m_program.state().launch;
    const LaunchPage& lp = m_program.mainWindow().launchPage();
    platform::setWaitCursor(true);
    for (int i = 0; i < 20; ++i)
        yieldToEventLoop();
    clearStepFlags(launch.flags, RunPath::SinglePlayerWithSettings);
    setupfile::ControlsToCfg(m_program, true);
    BuildSinglePlayerCommandLine(m_program, line);
    line += kWorkingConSwitch;
    if (!WriteDukeCfgStep(m_program, error) || !WriteModifiedConFiles(m_program, error))
        return false;
    InstallDemos(m_program);
    if (lp.plylistsp->isChecked())
        InstallLevelMaps(m_program, [this] { setProgress(ProgressBar1->value() + 1); });
    else
        launch.flags.LevelMapsReady = true;
    setProgress(100);
    return true;
}

bool runduke::waitForSteps(bool plain, QString* error) {
    // Every step has run to completion by now: one pass of the event loop lets the window
    // show its state, and a flag still clear means its step did not finish and never will.
    const RunPath path = plain ? RunPath::SinglePlayerPlain : RunPath::SinglePlayerWithSettings;
    yieldToEventLoop();
    if (stepFlagsReady(m_program.state().launch.flags, path))
        return true;
    const QStringList open = unfinishedSteps(m_program.state().launch.flags, path);
    *error = QStringLiteral("The game was not started because these preparation steps did not "
                            "finish: %1.")
                 .arg(open.join(QStringLiteral(", ")));
    return false;
}

void runduke::stopLaunch(const QString& reason) {
    m_program.prompts().warn(QStringLiteral("Launch stopped"),
                             reason + QStringLiteral("\rThe game was not started."));
    closeRoad();
}

void runduke::Command1_Click() {
    const LaunchPage& lp = m_program.mainWindow().launchPage();
    if (lp.chkboxR->isChecked())
        promptfordemo();
    QApplication::setOverrideCursor(Qt::BusyCursor);
    yieldToEventLoop();
    core::ReadBuffers(m_program);
    hide();
    if (lp.plylistsp->isChecked())
        RemoveLevelMaps(m_program);
    DeleteGameFiles(m_program, QStringLiteral("*.MID"));
    QApplication::restoreOverrideCursor();
}

void runduke::promptfordemo() {
    launch::promptfordemo(m_program);
}

void runduke::closeEvent(QCloseEvent* event) {
    // The launch runs to its end before the window can go.
    if (m_preparing) {
        event->ignore();
        return;
    }
    event->accept();
    closeRoad();
}

void runduke::closeRoad() {
    yieldToEventLoop();
    core::ReadBuffers(m_program);
    hide();
    // Made afresh at the next launch; not from inside its own event handling.
    core::Program* program = &m_program;
    QTimer::singleShot(0, program, [program] { program->discard<runduke>(); });
}

} // namespace launch
