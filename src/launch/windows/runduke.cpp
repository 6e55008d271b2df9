/*
 * Carries out a single-player launch when the window is activated, and cleans up when its button
 * is clicked. Form_Activate first settles what happens to an earlier recording, then runs
 * plainPath or settingsPath to prepare the files and fill the command line, waits for the step
 * flags in the shared LaunchState and starts the launcher. Each path clears those flags before its
 * steps begin. A failing step returns false with its reason in error, which ends up in stopLaunch.
 */
#include "launch/windows/runduke.h"

#include "core/windows/Program.h"
#include "launch/game_command_line.h"
#include "launch/launch_state.h"
#include "launch/pif_launcher.h"
#include "launch/windows/LaunchPage.h"
#include "launch/windows/launch_road.h"
#include "launch/windows/levels_steps.h"
#include "platform/gui/event_loop.h"
#include "platform/prompts.h"
#include "setupfile/windows/game_cfg_write.h"
#include "setupfile/windows/setup_steps.h"

#include <QApplication>

namespace launch {

using platform::yieldToEventLoop;

runduke::runduke(core::Program& program)
    : RunWindow(program, QStringLiteral("runduke"), QStringLiteral("Running Duke3D"),
                QStringLiteral("The game was not started.")) {}

// Captures the program instead of this window, so the function does not depend on the object it
// discards.
std::function<void()> runduke::discarder() {
    return [program = &m_program] { program->discard<runduke>(); };
}

// Callers add one per installed item without knowing how many will follow, so the value is
// clamped: with a maximum of 100, a call with 101 leaves the bar at 100.
void runduke::setProgress(int value) {
    ProgressBar1->setValue(qBound(ProgressBar1->minimum(), value, ProgressBar1->maximum()));
}

void runduke::Form_Activate() {
    LaunchState& launch = m_program.share<launch::LaunchState>();
    beginPreparing(QStringLiteral("Preparing to Launch Duke3d"));

    // A recording that could not be saved is replaced only when the player says so.
    const LaunchPage& lp = m_program.part<launch::LaunchPage>();
    // An index of -1 means no demo is selected. The question is put when a recording is requested
    // or a demo is selected; other launches go straight on.
    if ((lp.chkboxR->isChecked() || lp.Demolist[0]->currentIndex() >= 0) &&
        !MayReplaceRecordedDemo(m_program)) {
        // Declining is the player's choice and not an error, so the launch ends through closeRoad
        // without a message from stopLaunch.
        m_preparing = false;
        closeRoad();
        return;
    }

    // Fixes the kind for the path and the wait. launcherName reads SPPlainLaunch again, so the
    // state must not change while a launch is running.
    const bool plain = launch.SPPlainLaunch;
    QString line;
    QString error;
    bool ready = GameTextsRead(m_program, false, &error) &&
                 (plain ? plainPath(line, &error) : settingsPath(line, &error));
    if (ready)
        ready = waitForSteps(plain ? RunPath::SinglePlayerPlain : RunPath::SinglePlayerWithSettings,
                             &error);
    // Comes after waitForSteps, so the wait cursor set by settingsPath also covers that wait.
    platform::setWaitCursor(false);
    if (ready) {
        if (!launch.SPDOSVMode)
            Label1->setText(QStringLiteral("Shutting Down GUI and Launching Duke3D"));
        ready = StartLauncher(launchServices(m_program), launcherName(), line, &error);
    }
    m_preparing = false;
    if (!ready) {
        stopLaunch(error);
        return;
    }
    if (launch.SPDOSVMode)
        showFinished(); // the program does not wait for the game
}

// Used for the readiness check in both paths and for the start itself, so the launcher checked is
// the one started.
QString runduke::launcherName() const {
    const LaunchState& launch = m_program.share<launch::LaunchState>();
    return PifLauncher(launch.SPPlainLaunch ? LaunchKind::SinglePlayerPlain
                                            : LaunchKind::SinglePlayerWithSettings,
                       launch.SPDOSVMode);
}

bool runduke::plainPath(QString& line, QString* error) {
    LaunchState& launch = m_program.share<launch::LaunchState>();
    const LaunchPage& lp = m_program.part<launch::LaunchPage>();
    clearStepFlags(launch.flags, RunPath::SinglePlayerPlain);
    setupfile::ControlsToCfg(m_program, true);
    // Both checks stand before beginCopies: a launcher that is not ready or a configuration that
    // cannot be written ends the path before copying begins.
    if (!LauncherReady(launchServices(m_program), launcherName(), SinglePlayerSwitches(m_program),
                       error) ||
        !setupfile::WriteDukeCfgStep(m_program, error))
        return false;
    beginCopies();
    BuildSinglePlayerCommandLine(m_program, line);
    setProgress(55);
    // Level maps push the bar up by one at a time from 55; the jump to 88 follows however many
    // there were.
    if (lp.plylistsp->isChecked())
        InstallLevelMaps(m_program, [this] { setProgress(ProgressBar1->value() + 1); });
    else
        launch.flags.LevelMapsReady = true;
    InstallDemos(m_program);
    setProgress(88);
    if (lp.chkboxloadCONcgpsp->isChecked()) {
        // Needs the line already built above, as it is handed over here together with the CON
        // group.
        InstallConGroupSP(m_program, line);
        setProgress(100);
    } else {
        setProgress(100);
        launch.flags.ConFilesReady = true;
    }
    return true;
}

bool runduke::settingsPath(QString& line, QString* error) {
    LaunchState& launch = m_program.share<launch::LaunchState>();
    const LaunchPage& lp = m_program.part<launch::LaunchPage>();
    platform::setWaitCursor(true);
    // Gives the window and the wait cursor a chance to be drawn before the longer work starts.
    for (int i = 0; i < 20; ++i)
        yieldToEventLoop();
    clearStepFlags(launch.flags, RunPath::SinglePlayerWithSettings);
    setupfile::ControlsToCfg(m_program, true);
    if (!LauncherReady(launchServices(m_program), launcherName(), SinglePlayerSwitches(m_program),
                       error))
        return false;
    // On this path copying begins before DUKE3D.CFG and the CON files are written, so a failure in
    // either write comes after beginCopies.
    beginCopies();
    BuildSinglePlayerCommandLine(m_program, line);
    line += kWorkingConSwitch;
    if (!setupfile::WriteDukeCfgStep(m_program, error) || !WriteModifiedConFiles(m_program, error))
        return false;
    InstallDemos(m_program);
    // No fixed bar positions precede this; each callback adds one to the current value, and the
    // path then ends at 100.
    if (lp.plylistsp->isChecked())
        InstallLevelMaps(m_program, [this] { setProgress(ProgressBar1->value() + 1); });
    else
        launch.flags.LevelMapsReady = true;
    setProgress(100);
    return true;
}

void runduke::Command1_Click() {
    // A true result leaves everything in place; the lambda allows this handler to be run again
    // from its start.
    if (waitForGame([this] { Command1_Click(); }))
        return;
    const LaunchPage& lp = m_program.part<launch::LaunchPage>();
    // The demo is offered before removeInstalledFiles touches the game folder.
    if (lp.chkboxR->isChecked())
        promptfordemo();
    QApplication::setOverrideCursor(Qt::BusyCursor);
    yieldToEventLoop();
    m_program.shell().readBuffers();
    hide();
    removeInstalledFiles();
    QApplication::restoreOverrideCursor();
}

void runduke::removeInstalledFiles() {
    // Expects the box to be unchanged since the launch, because it decides whether level maps are
    // removed.
    if (m_program.part<launch::LaunchPage>().plylistsp->isChecked())
        RemoveLevelMaps(m_program);
    RemoveLaunchFiles(m_program);
}

void runduke::promptfordemo() {
    // The qualifier selects the free function; the bare name would find this member, which takes
    // no argument.
    launch::promptfordemo(m_program);
}

} // namespace launch
