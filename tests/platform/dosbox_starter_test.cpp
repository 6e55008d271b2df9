#include "platform/dosbox_starter.h"
#include "support/dos_stand_in.h"
#include "support/dosbox_process.h"
#include "support/temp_folders.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <QtCore/qtestsupport_core.h>
#include <csignal>
#include <gtest/gtest.h>
#include <list>

using namespace platform;
using testsupport::endedByItself;
using testsupport::TempFolder;

TEST(DosBoxStarter, ClearMessagesWhenTheLauncherCannotStart) {
    TempFolder t;
    t.write("game/DUKE3D.COM", testsupport::standInGame(false));
    t.write("Pifs/sbvDOS.Pif", "Program=BUILD\n");
    t.write("Pifs/dmvdos.Pif", "Program=DUKE3D\nDOSBox=no-such-dosbox-here\n");
    DosBoxStarter starter(testsupport::headlessDosBox());
    QString error;

    struct Case {
        const char* launcher;
        QStringList says;
    };
    const Case cases[] = {
        {"spvdos.PIF", {"spvdos.PIF", "missing", t.file("Pifs")}},
        {"dmvdos.Pif", {"DOSBox", "no-such-dosbox-here", "apt-get install dosbox"}},
        {"SBVDOS.PIF", {"BUILD", t.file("game")}},
    };
    for (const Case& c : cases) {
        error.clear();
        EXPECT_FALSE(starter.start({t.file("Pifs/") + c.launcher, "", t.file("game")}, &error));
        for (const QString& s : c.says)
            EXPECT_TRUE(error.contains(s)) << c.launcher << ": " << error.toStdString();
        // The check a launch makes before it writes anything finds the same.
        QString checked;
        EXPECT_FALSE(starter.check({t.file("Pifs/") + c.launcher, "", t.file("game")}, &checked));
        EXPECT_EQ(checked, error);
    }
    EXPECT_EQ(starter.lastProcessId(), 0);
}

// Runs the real DOSBox without a screen or sound on a game folder whose stand-in program
// writes the command line it received into CMDLINE.TXT.
TEST(DosBoxStarter, RunsTheProgramInDosBoxWithTheCommandLine) {
    TempFolder t;
    t.write("game/duke3d.com", testsupport::standInGame(false));
    t.write("user maps/E1L9.MAP", "map");
    const QString conf = t.write("quiet.conf", "[sdl]\nfullscreen=false\n[mixer]\nnosound=true\n"
                                               "[sblaster]\nsbtype=none\n[gus]\ngus=false\n"
                                               "[speaker]\npcspeaker=false\ntandy=off\n"
                                               "[midi]\nmpu401=none\nmididevice=none\n");
    t.write(
        "Pifs/SPVDOS.PIF",
        QStringLiteral("[Launcher]\r\nProgram=DUKE3D\r\nScreen=Window\r\nOptions=-conf \"%1\"\r\n")
            .arg(conf)
            .toLocal8Bit());

    const QString line =
        " /L3 /V2 /s2 /r /m /T0  /q4 -map " + t.file("user maps/E1L9.MAP") + "  /XDN3DGAME.CON";
    testsupport::EventLoopForTest loop;
    DosBoxStarter starter(testsupport::headlessDosBox());
    QString error;
    ASSERT_TRUE(starter.start({t.file("Pifs/spvdos.PIF"), line, t.file("game")}, &error))
        << error.toStdString();
    const qint64 pid = starter.lastProcessId();
    ASSERT_GT(pid, 0);

    EXPECT_TRUE(endedByItself(starter))
        << "DOSBox should leave after the program through its exit line";

    EXPECT_EQ(t.read("game/CMDLINE.TXT"),
              QByteArray(" /L3 /V2 /s2 /r /m /T0  /q4 -map D:\\E1L9.MAP  /XDN3DGAME.CON"));
}

// Names that DOSBox's start-up lines would otherwise read as their own (a percent sign, a
// semicolon, an ampersand) reach DOS unchanged: the real DOSBox runs the stand-in game.
TEST(DosBoxStarter, FolderAndFileNamesReachDosAsTheyAre) {
    TempFolder t;
    const QString game = "game 100%PATH% a;b&c";
    t.write(game + "/duke3d.com", testsupport::standInGame(false));
    t.write("maps %1 x/A%B.MAP", "map");
    const QString conf = t.write("quiet.conf", "[sdl]\nfullscreen=false\n[mixer]\nnosound=true\n"
                                               "[sblaster]\nsbtype=none\n[gus]\ngus=false\n"
                                               "[speaker]\npcspeaker=false\ntandy=off\n"
                                               "[midi]\nmpu401=none\nmididevice=none\n");
    t.write("Pifs/spvdos.PIF",
            QStringLiteral("Program=DUKE3D\nOptions=-conf \"%1\"\n").arg(conf).toLocal8Bit());

    testsupport::EventLoopForTest loop;
    DosBoxStarter starter(testsupport::headlessDosBox());
    QString error;
    ASSERT_TRUE(starter.start(
        {t.file("Pifs/spvdos.PIF"), "/s2 -map " + t.file("maps %1 x/A%B.MAP"), t.file(game)},
        &error))
        << error.toStdString();
    EXPECT_TRUE(endedByItself(starter));
    EXPECT_EQ(t.read(game + "/CMDLINE.TXT"), QByteArray("/s2 -map D:\\A%B.MAP"));
}

// A network game through the real DOSBox: one launch hosts the IPX tunnel, a second one (the
// other player's machine) joins it; each COMMIT stand-in records DOSBox's IPX status.
TEST(DosBoxStarter, ANetworkGameHostsOrJoinsDosBoxsIpxTunnel) {
    TempFolder t;
    const QString conf = t.write("quiet.conf", "[sdl]\nfullscreen=false\n[mixer]\nnosound=true\n"
                                               "[sblaster]\nsbtype=none\n[gus]\ngus=false\n"
                                               "[speaker]\npcspeaker=false\ntandy=off\n"
                                               "[midi]\nmpu401=none\nmididevice=none\n");
    // The host stays until the test has seen the joining player connect.
    t.write("host/COMMIT.BAT", "@echo off\r\nipxnet status > IPX.TXT\r\n:wait\r\nrescan > NUL\r\n"
                               "if not exist DONE.TXT goto wait\r\n");
    t.write("join/COMMIT.BAT", "@echo off\r\nipxnet status > IPX.TXT\r\n");
    const int port = 20000 + int(QCoreApplication::applicationPid() % 20000);
    for (const char* who : {"host", "join"})
        t.write(QStringLiteral("Pifs/%1.PIF").arg(who),
                QStringLiteral("Program=COMMIT\nOptions=-conf \"%1\"\nIPX=%2\nIPXPort=%3\n")
                    .arg(conf, who == QByteArray("host") ? "Host" : "127.0.0.1")
                    .arg(port)
                    .toLocal8Bit());

    testsupport::EventLoopForTest loop;
    std::list<DosBoxStarter> starters;
    for (const char* who : {"host", "join"}) {
        DosBoxStarter& starter = starters.emplace_back(testsupport::headlessDosBox());
        platform::LaunchRequest request{t.file(QStringLiteral("Pifs/%1.PIF").arg(who)), "",
                                        t.file(who)};
        request.network = true;
        QString error;
        ASSERT_TRUE(starter.start(request, &error)) << error.toStdString();
        // The joining player needs the host's tunnel up; the status file says it is. Whether
        // it came is checked below.
        static_cast<void>(QTest::qWaitFor(
            [&t, who] { return t.has(QStringLiteral("%1/IPX.TXT").arg(who)); }, 20000));
    }
    t.write("host/DONE.TXT", "");
    for (DosBoxStarter& starter : starters)
        EXPECT_TRUE(endedByItself(starter));
    const QByteArray host = t.read("host/IPX.TXT");
    const QByteArray join = t.read("join/IPX.TXT");
    EXPECT_TRUE(host.contains("Server status: ACTIVE")) << host.toStdString();
    EXPECT_TRUE(join.contains("Client status: CONNECTED -- Server at 127.0.0.1 port " +
                              QByteArray::number(port)))
        << join.toStdString();
}

// The starter knows when the DOSBox it started has ended: a game that waits for a key runs until
// it is ended, and only then does the starter say so.
TEST(DosBoxStarter, TellsWhenTheGameItStartedHasEnded) {
    testsupport::EventLoopForTest app;

    TempFolder t;
    t.write("game/duke3d.com", testsupport::standInGame(true));
    const QString conf = t.write("quiet.conf", "[sdl]\nfullscreen=false\n[mixer]\nnosound=true\n"
                                               "[speaker]\npcspeaker=false\n");
    t.write(
        "Pifs/SPVDOS.PIF",
        QStringLiteral("[Launcher]\r\nProgram=DUKE3D\r\nScreen=Window\r\nOptions=-conf \"%1\"\r\n")
            .arg(conf)
            .toLocal8Bit());
    DosBoxStarter starter(testsupport::headlessDosBox());
    EXPECT_FALSE(starter.running());
    QString error;
    ASSERT_TRUE(starter.start({t.file("Pifs/spvdos.PIF"), "", t.file("game")}, &error))
        << error.toStdString();
    const qint64 pid = starter.lastProcessId();
    EXPECT_TRUE(starter.running());

    bool ended = false;
    QEventLoop loop;
    starter.whenEnded([&] {
        ended = true;
        loop.quit();
    });
    QCoreApplication::processEvents();
    EXPECT_FALSE(ended) << "the game still waits for its key";

    ::kill(pid_t(pid), SIGTERM);
    QTimer::singleShot(30000, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_TRUE(ended);
    EXPECT_FALSE(starter.running());
    if (!ended)
        ::kill(pid_t(pid), SIGKILL);
}
