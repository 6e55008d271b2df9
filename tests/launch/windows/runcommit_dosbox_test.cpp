#include "app/BRENVAMain.h"
#include "launch/launch_state.h"
#include "launch/windows/LaunchPage.h"
#include "launch/windows/Networkfrm.h"
#include "launch/windows/runcommit.h"
#include "platform/dosbox_starter.h"
#include "support/dosbox_process.h"
#include "support/gui/program_fixture.h"

#include <gtest/gtest.h>

using testsupport::ProgramFixture;

// The whole DukeMatch road on the demo game folder: the launch the run window asks for is
// handed to the real DOSBox (no screen, no sound), which runs the demo's stand-in COMMIT.
TEST(RuncommitDosBox, TheDemoStandInCommitReceivesTheDukeMatchCommandLine) {
    ProgramFixture f;
    f.root.write("maps/DM1.MAP", "map");
    const QString conf =
        f.root.write("quiet.conf", "[sdl]\nfullscreen=false\n[mixer]\nnosound=true\n"
                                   "[sblaster]\nsbtype=none\n[gus]\ngus=false\n"
                                   "[speaker]\npcspeaker=false\ntandy=off\n"
                                   "[midi]\nmpu401=none\nmididevice=none\n");
    // The demo's launcher with a quiet DOSBox set-up, and its COMMIT without the closing key wait.
    QByteArray launcher = f.root.read("data/Pifs/dmvdos.PIF");
    ASSERT_TRUE(launcher.contains("Options="));
    launcher.replace("Options=", "Options=-conf \"" + conf.toLocal8Bit() + "\"");
    f.root.write("data/Pifs/dmvdos.PIF", launcher);
    QByteArray commit = f.root.read("game/COMMIT.BAT");
    ASSERT_TRUE(commit.contains("pause\r\n"));
    f.root.write("game/COMMIT.BAT", commit.replace("pause\r\n", ""));

    f.startUp();
    core::Program& p = f.program();
    launch::LaunchPage& lp = p.part<launch::LaunchPage>();
    lp.Check5->setChecked(true);
    lp.FileListMAPdm->setListIndex(0);
    emit lp.FileListMAPdm->MouseUp(Qt::LeftButton, QPoint());
    p.window<launch::Networkfrm>().NetworkConnect->setChecked(true);
    p.window<launch::Networkfrm>().networknumplay->setCurrentIndex(2);
    p.share<launch::LaunchState>().DMPlainLaunch = true;
    p.window<launch::runcommit>().Form_Activate();
    ASSERT_EQ(f.starter.requests.size(), 1);

    platform::DosBoxStarter dosbox(testsupport::headlessDosBox());
    QString error;
    ASSERT_TRUE(dosbox.start(f.starter.requests[0], &error)) << error.toStdString();
    testsupport::endedByItself(dosbox);

    EXPECT_EQ(f.root.read("game/CMDLINE.TXT").trimmed(), QByteArray("-MAP D:\\DM1.MAP"));
    const QByteArray dat = f.root.read("game/COMMIT.DAT");
    EXPECT_TRUE(dat.contains("\r\nCOMMTYPE = 3\r\nNUMPLAYERS = 4\r\n")) << dat.toStdString();
}
