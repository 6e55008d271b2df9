#include "app/BRENVAMain.h"
#include "app/SharedState.h"
#include "launch/windows/LaunchPage.h"
#include "launch/windows/Networkfrm.h"
#include "launch/windows/runcommit.h"
#include "platform/dosbox_starter.h"
#include "support/gui/program_fixture.h"

#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <gtest/gtest.h>

#include <csignal>

using testsupport::ProgramFixture;

namespace {

bool running(qint64 pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (pid <= 0 || !stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray s = stat.readAll();
    const int close = s.lastIndexOf(')');
    return close > 0 && s.mid(close + 2, 1) != "Z";
}

} // namespace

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
    QByteArray launcher = f.root.read("program/Pifs/dmvdos.PIF");
    ASSERT_TRUE(launcher.contains("Options="));
    launcher.replace("Options=", "Options=-conf \"" + conf.toLocal8Bit() + "\"");
    f.root.write("program/Pifs/dmvdos.PIF", launcher);
    QByteArray commit = f.root.read("game/COMMIT.BAT");
    ASSERT_TRUE(commit.contains("pause\r\n"));
    f.root.write("game/COMMIT.BAT", commit.replace("pause\r\n", ""));

    f.startUp();
    core::Program& p = f.program();
    launch::LaunchPage& lp = p.mainWindow().launchPage();
    lp.Check5->setChecked(true);
    lp.FileListMAPdm->setListIndex(0);
    emit lp.FileListMAPdm->MouseUp(Qt::LeftButton, QPoint());
    p.networkfrm().NetworkConnect->setChecked(true);
    p.networkfrm().networknumplay->setCurrentIndex(2);
    p.state().launch.DMPlainLaunch = true;
    p.runcommit().Form_Activate();
    ASSERT_EQ(f.starter.requests.size(), 1);

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("SDL_VIDEODRIVER", "dummy");
    env.insert("SDL_AUDIODRIVER", "dummy");
    platform::DosBoxStarter dosbox(env);
    QString error;
    ASSERT_TRUE(dosbox.start(f.starter.requests[0], &error)) << error.toStdString();
    const qint64 pid = dosbox.lastProcessId();
    QElapsedTimer clock;
    clock.start();
    while (running(pid) && clock.elapsed() < 30000)
        QThread::msleep(50);
    if (running(pid))
        ::kill(pid_t(pid), SIGKILL);

    EXPECT_EQ(f.root.read("game/CMDLINE.TXT").trimmed(), QByteArray("-MAP D:\\DM1.MAP"));
    const QByteArray dat = f.root.read("game/COMMIT.DAT");
    EXPECT_TRUE(dat.contains("\r\nCOMMTYPE = 3\r\nNUMPLAYERS = 4\r\n")) << dat.toStdString();
}
