/*
 * Checks that a run window does not start the game while a preparation step is unfinished. A small
 * RunWindow subclass marks three steps as done and leaves the level maps open, so waitForSteps
 * fails, StartLauncher is skipped and stopLaunch shows the reason. The test then looks at the
 * recorded start requests, the message and the count of removals.
 */
#include "launch/launch_state.h"
#include "launch/windows/RunWindow.h"
#include "launch/windows/launch_road.h"
#include "support/gui/program_fixture.h"

#include <QTest>
#include <gtest/gtest.h>

using namespace launch;
using testsupport::ProgramFixture;

namespace {

// A run window whose preparation leaves the level-map step unfinished.
class HalfPrepared : public RunWindow {
  public:
    explicit HalfPrepared(core::Program& program)
        : RunWindow(program, "halfprepared", "Running", "The game was not started.") {}
    void Form_Activate() override {
        beginPreparing("Preparing");
        LaunchStepFlags& flags = m_program.share<launch::LaunchState>().flags;
        // The flags live in the shared LaunchState, so they are cleared first; the step not set
        // below then surely counts as unfinished.
        clearStepFlags(flags, RunPath::SinglePlayerPlain);
        flags.CfgWritten = flags.ConFilesReady = flags.DemosReady = true;
        QString error;
        bool ready = waitForSteps(RunPath::SinglePlayerPlain, &error);
        if (ready)
            ready = StartLauncher(launchServices(m_program), "spvdos.PIF", QString(), &error);
        m_preparing = false;
        if (!ready)
            stopLaunch(error);
    }
    void Command1_Click() override {}
    int removals = 0;

  protected:
    std::function<void()> discarder() override {
        return [] {};
    }
    void removeInstalledFiles() override { ++removals; }
};

} // namespace

TEST(RunWindow, AStepThatDidNotFinishStopsTheLaunchBeforeTheGameStarts) {
    ProgramFixture f;
    f.startUp();
    f.prompts.expectMessage("Launch stopped");
    HalfPrepared run(f.program());
    run.showModal();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !f.prompts.shown().isEmpty(); }));

    EXPECT_TRUE(f.starter.requests.isEmpty());
    EXPECT_EQ(f.prompts.shown()[0].text,
              "These preparation steps did not finish: installing the level maps.\r"
              "The game was not started.");
    EXPECT_FALSE(run.isVisible());
    // Stopping at this point must not remove files from the game folder.
    EXPECT_EQ(run.removals, 0) << "nothing was copied yet";
}
