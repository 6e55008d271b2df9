/*
 * Carries out a DukeMatch launch when the window is activated and undoes its copies when the
 * window's button is clicked. Form_Activate picks plainPath or settingsPath; both go through
 * beginPath and levelMapsStep, write their files and fill the command line that StartLauncher is
 * given. Steps note their completion in the flags of the shared LaunchState, which beginPath
 * clears first and waitForSteps is asked about before the start. A step that fails returns false
 * with its reason in error, and Form_Activate hands that text to stopLaunch.
 */
#include "launch/windows/runcommit.h"

#include "core/windows/Program.h"
#include "core/windows/center_form.h"
#include "launch/game_command_line.h"
#include "launch/launch_state.h"
#include "launch/pif_launcher.h"
#include "launch/windows/LaunchPage.h"
#include "launch/windows/commit_steps.h"
#include "launch/windows/launch_road.h"
#include "launch/windows/levels_steps.h"
#include "launch/windows/runduke.h"
#include "platform/gui/event_loop.h"
#include "platform/prompts.h"
#include "setupfile/windows/game_cfg_write.h"
#include "setupfile/windows/setup_steps.h"

#include <QApplication>
#include <QBoxLayout>

namespace launch {

using platform::yieldToEventLoop;

runcommit::runcommit(core::Program& program)
    : RunWindow(program, QStringLiteral("runcommit"), QStringLiteral("Running Commit"),
                QStringLiteral("The DukeMatch game was not started.")) {
    // Stays hidden until Form_Activate has a role to show. The window is its parent and so deletes
    // it; index 1 puts it second in the window's box layout.
    NetworkLabel = new QLabel(this);
    NetworkLabel->setObjectName(QStringLiteral("NetworkLabel"));
    NetworkLabel->setAlignment(Qt::AlignCenter);
    NetworkLabel->setWordWrap(true);
    NetworkLabel->hide();
    if (auto* box = qobject_cast<QBoxLayout*>(layout()))
        box->insertWidget(1, NetworkLabel);
}

// Captures the program and not this window, so the returned function holds no pointer to the
// object it discards.
std::function<void()> runcommit::discarder() {
    return [program = &m_program] { program->discard<runcommit>(); };
}

void runcommit::Form_Activate() {
    LaunchState& launch = m_program.share<launch::LaunchState>();
    core::CenterForm(*this);
    beginPreparing(QStringLiteral("Preparing to Launch DukeMatch"));

    // Read once, so the path, the steps waited for and the caption agree even if the event loop
    // runs in between.
    const bool plain = launch.DMPlainLaunch;
    QString line;
    QString error;
    // The texts come first: when they cannot be read, neither path runs and error keeps that
    // reason.
    bool ready = GameTextsRead(m_program, true, &error) &&
                 (plain ? plainPath(line, &error) : settingsPath(line, &error));
    // Undoes the wait cursor settingsPath sets, whether that path succeeded or returned early.
    platform::setWaitCursor(false);
    if (ready)
        ready =
            waitForSteps(plain ? RunPath::DukeMatchPlain : RunPath::DukeMatchWithSettings, &error);
    if (ready) {
        ProgressBar1->setValue(100);
        if (!launch.DMDOSVMode)
            Label1->setText(plain ? QStringLiteral("Shutting Down GUI and Launching Commit")
                                  : QStringLiteral("Shutting Down GUI and Lauching Commit"));
        // Said before DOSBox starts: a joiner whose host is not up sees why it fails.
        const QString launcher = PifLauncher(LaunchKind::DukeMatch, launch.DMDOSVMode);
        const QString role = NetworkRole(launchServices(m_program), launcher);
        NetworkLabel->setText(role);
        NetworkLabel->setVisible(!role.isEmpty());
        // Lets the caption and the role be painted before StartLauncher is called.
        yieldToEventLoop();
        ready = StartLauncher(launchServices(m_program), launcher, line, &error);
    }
    // Cleared for both outcomes, before stopLaunch or showFinished runs.
    m_preparing = false;
    if (!ready) {
        stopLaunch(error);
        return;
    }
    if (!launch.DMDOSVMode) {
        // The program makes way for the full-screen game, but keeps what the user set up.
        m_program.shell().saveSettings();
        m_program.endProgram(0);
    }
    showFinished(); // the program does not wait for COMMIT or the game
}

// Adds one to the value of runduke's bar at each callback, so this window's bar rests where
// beginPath left it: at 65 on the plain path, at 45 with settings.
void runcommit::installLevelMaps() {
    // The level maps advance the shared progress display, not this window's own.
    InstallLevelMaps(m_program, [this] {
        if (m_program.share<launch::LaunchState>().showProgress)
            m_program.share<launch::LaunchState>().showProgress(
                m_program.window<launch::runduke>().ProgressBar1->value() + 1);
    });
}

// Asks about the launcher name that Form_Activate later starts; both derive it from DMDOSVMode,
// which therefore must not change during the launch.
bool runcommit::launcherReady(QString* error) {
    return LauncherReady(
        launchServices(m_program),
        PifLauncher(LaunchKind::DukeMatch, m_program.share<launch::LaunchState>().DMDOSVMode),
        DukeMatchSwitches(m_program), error);
}

bool runcommit::beginPath(RunPath path, const std::array<int, 3>& progress, QString* error) {
    clearStepFlags(m_program.share<launch::LaunchState>().flags, path);
    // A connection COMMIT could not read stops the launch before anything is written.
    if (!NetworkToCommit(m_program, error))
        return false;
    setupfile::ControlsToCfg(m_program, false);
    ProgressBar1->setValue(progress[0]);
    ProgressBar1->setValue(progress[1]);
    // The launcher is checked first, so one that cannot start leaves DUKE3D.CFG as it was.
    if (!launcherReady(error) || !setupfile::WriteDukeCfgStep(m_program, error))
        return false;
    ProgressBar1->setValue(progress[2]);
    return true;
}

void runcommit::levelMapsStep() {
    beginCopies();
    // With the list unchecked there is nothing to copy, so the flag that beginPath cleared is set
    // here directly.
    if (m_program.part<launch::LaunchPage>().plylistdm->isChecked())
        installLevelMaps();
    else
        m_program.share<launch::LaunchState>().flags.LevelMapsReady = true;
}

// Moves the bar through 25, 45, 65 and 85; Form_Activate sets 100. The command line is built
// before InstallConGroupDM, which receives the same line.
bool runcommit::plainPath(QString& line, QString* error) {
    if (!beginPath(RunPath::DukeMatchPlain, {25, 45, 65}, error))
        return false;
    levelMapsStep();
    if (!WriteCommitDat(m_program, error))
        return false;
    ProgressBar1->setValue(85);
    BuildDukeMatchCommandLine(m_program, line);
    if (m_program.part<launch::LaunchPage>().chkboxloadconcgpdm->isChecked())
        InstallConGroupDM(m_program, line);
    else
        m_program.share<launch::LaunchState>().flags.ConFilesReady = true;
    return true;
}

bool runcommit::settingsPath(QString& line, QString* error) {
    platform::setWaitCursor(true);
    // Handles waiting events so that the window and the wait cursor can appear before the file
    // work holds up this thread.
    for (int i = 0; i < 20; ++i)
        yieldToEventLoop();
    if (!beginPath(RunPath::DukeMatchWithSettings, {20, 30, 45}, error) ||
        !WriteCommitDat(m_program, error))
        return false;
    levelMapsStep();
    ProgressBar1->setValue(55);
    if (!WriteModifiedConFiles(m_program, error))
        return false;
    ProgressBar1->setValue(85);
    BuildDukeMatchCommandLine(m_program, line);
    line += kWorkingConSwitch;
    return true;
}

void runcommit::Command1_Click() {
    // When this returns true the click ends with nothing removed; the lambda lets the whole
    // handler run again from the top.
    if (waitForGame([this] { Command1_Click(); }))
        return;
    // Qt stacks override cursors, so this call needs the matching restore at the end.
    QApplication::setOverrideCursor(Qt::BusyCursor);
    yieldToEventLoop();
    m_program.shell().readBuffers();
    removeInstalledFiles();
    hide();
    QApplication::restoreOverrideCursor();
}

void runcommit::removeInstalledFiles() {
    // Relies on the box still being as levelMapsStep found it, since it decides whether level maps
    // are taken out again.
    if (m_program.part<launch::LaunchPage>().plylistdm->isChecked())
        RemoveLevelMaps(m_program);
    RemoveLaunchFiles(m_program);
}

} // namespace launch
