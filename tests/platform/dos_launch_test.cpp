#include "platform/dos_launch.h"
#include "support/temp_folders.h"

#include <gtest/gtest.h>

using namespace platform::doslaunch;
using testsupport::TempFolder;

TEST(DosLaunch, LauncherFiles) {
    QString error;
    auto s = parseLauncher("; note\r\n[Launcher]\r\nprogram = COMMIT\r\nSCREEN=fullscreen\r\n"
                           "DOSBox=/opt/db/dosbox\r\nOptions=-conf \"/my confs/a.conf\"\r\n",
                           "x.PIF", &error);
    ASSERT_TRUE(s) << error.toStdString();
    EXPECT_EQ(s->program, "COMMIT");
    EXPECT_TRUE(s->fullScreen);
    EXPECT_EQ(s->dosbox, "/opt/db/dosbox");
    EXPECT_EQ(s->options, (QStringList{"-conf", "/my confs/a.conf"}));

    s = parseLauncher("Program=DUKE3D\n", "x.PIF", &error);
    ASSERT_TRUE(s);
    EXPECT_FALSE(s->fullScreen) << "a DOS box unless told otherwise";
    EXPECT_EQ(s->dosbox, "dosbox");

    struct Bad {
        const char* text;
        const char* says;
    };
    const Bad bad[] = {
        {"[Launcher]\nScreen=Window\n", "names no DOS program"},
        {"Program=\n", "names no DOS program"},
        {"Program=DUKE3D\nScreen=Big\n", "Window or FullScreen"},
        {"Program=DUKE3D\njust words\n", "line 2"},
    };
    for (const Bad& b : bad) {
        error.clear();
        EXPECT_FALSE(parseLauncher(b.text, "bad.PIF", &error)) << b.text;
        EXPECT_TRUE(error.contains("bad.PIF") && error.contains(b.says)) << error.toStdString();
    }
}

TEST(DosLaunch, DosNames) {
    for (const char* ok :
         {"DUKE3D.EXE", "a", "MYMAP.MAP", "12345678.123", "E1L1.MAP", "X_Y-1.C", "lower.map"})
        EXPECT_TRUE(isDosName(ok)) << ok;
    for (const char* bad : {"", "123456789.MAP", "MAP.MAPS", "A.B.C", "MY MAP.MAP", ".MAP", "MAP.",
                            "ABCDEFGgame.con", "kärt.map"})
        EXPECT_FALSE(isDosName(QString::fromUtf8(bad))) << bad;
}

class DosCommandTest : public ::testing::Test {
  protected:
    void SetUp() override {
        t.write("game/duke3d.exe", "MZ");
        game = t.file("game");
        launcher.program = "DUKE3D";
    }
    std::optional<DosCommand> build(const QString& line) {
        error.clear();
        return buildDosCommand(launcher, game, line, &error);
    }
    TempFolder t;
    QString game;
    LauncherSettings launcher;
    QString error;
};

TEST_F(DosCommandTest, HostPathsBecomePathsOnFurtherDrives) {
    t.write("my maps/DM1.MAP", "m");
    t.write("my maps/DM2.MAP", "m");
    t.write("other/E9.MAP", "m");
    t.write("game/inside.map", "m");
    const QString maps = t.file("my maps");

    auto c = build(" /s2 -map " + maps + "/DM1.MAP  /XDN3DGAME.CON");
    ASSERT_TRUE(c) << error.toStdString();
    EXPECT_EQ(c->tail, "  /s2 -map D:\\DM1.MAP  /XDN3DGAME.CON");
    ASSERT_EQ(c->mounts.size(), 2);
    EXPECT_EQ(c->mounts[0].drive, 'C');
    EXPECT_EQ(c->mounts[0].folder, game);
    EXPECT_EQ(c->mounts[1].drive, 'D');
    EXPECT_EQ(c->mounts[1].folder, maps);

    // One drive per folder; a file of the game folder is on C:; a file that has gone
    // still gets its DOS path.
    c = build("-map " + maps + "/DM1.MAP " + maps + "/DM2.MAP " + t.file("other/E9.MAP") + " " +
              game + "/INSIDE.MAP " + maps + "/GONE.MAP ");
    ASSERT_TRUE(c) << error.toStdString();
    EXPECT_EQ(c->tail, " -map D:\\DM1.MAP D:\\DM2.MAP E:\\E9.MAP C:\\INSIDE.MAP D:\\GONE.MAP ");
    EXPECT_EQ(c->mounts.size(), 3);

    // Game switches are never taken for host paths.
    c = build(" /L3 /V2 /s2 /r /m /T0  /q4 /XDN3DGAME.CON");
    ASSERT_TRUE(c);
    EXPECT_EQ(c->tail, "  /L3 /V2 /s2 /r /m /T0  /q4 /XDN3DGAME.CON");
    EXPECT_EQ(c->mounts.size(), 1);
}

TEST_F(DosCommandTest, FixedDrivesComeFirstAndFilesAreNamedForDos) {
    t.write("rts/MINE.RTS", "r");
    t.write("maps/DM1.MAP", "m");
    error.clear();
    const auto c = buildDosCommand(launcher, game, "-map " + t.file("maps") + "/DM1.MAP ", &error,
                                   {{'R', t.file("rts")}});
    ASSERT_TRUE(c) << error.toStdString();
    EXPECT_EQ(c->tail, " -map S:\\DM1.MAP ");
    ASSERT_EQ(c->mounts.size(), 3);
    EXPECT_EQ(c->mounts[1].drive, 'R');

    EXPECT_EQ(dosFileName(t.file("rts/MINE.RTS"), game, 'R'), "R:\\MINE.RTS");
    EXPECT_EQ(dosFileName(t.file("GAME/DUKE.RTS"), game, 'R'), "DUKE.RTS");
}

TEST_F(DosCommandTest, NamesThatDoNotFitDosAreRefused) {
    t.write("maps/longmapname.map", "m");
    EXPECT_FALSE(build("-map " + t.file("maps/longmapname.map") + " "));
    EXPECT_TRUE(error.contains("longmapname.map") && error.contains("Rename"))
        << error.toStdString();

    EXPECT_FALSE(build("/s1  /XMYGROUPgame.con"));
    EXPECT_TRUE(error.contains("MYGROUPgame.con")) << error.toStdString();

    EXPECT_TRUE(build("/s1  /XABCDgame.con"));
    EXPECT_FALSE(build("/s1 >NUL"));
}

TEST_F(DosCommandTest, TheTailStaysWithin126Bytes) {
    const QString fits(125, QLatin1Char('a')); // 126 with the separating blank
    auto c = build(fits);
    ASSERT_TRUE(c) << error.toStdString();
    EXPECT_EQ(c->tail.size(), 126);

    EXPECT_FALSE(build(fits + "a"));
    EXPECT_TRUE(error.contains("126") && error.contains("125")) << error.toStdString();

    // What counts is the line DOS sees, after the host paths became short DOS paths.
    t.write("a folder with a rather long name that goes on and on/and on/MAP.MAP", "m");
    const QString longPath =
        t.file("a folder with a rather long name that goes on and on/and on/MAP.MAP");
    c = build(QString(100, QLatin1Char('b')) + " -map " + longPath + " ");
    ASSERT_TRUE(c) << error.toStdString();
    EXPECT_TRUE(c->tail.endsWith("-map D:\\MAP.MAP "));
}

TEST_F(DosCommandTest, TheProgramIsFoundAsDosWould) {
    auto c = build("");
    ASSERT_TRUE(c);
    EXPECT_EQ(c->program, "DUKE3D.EXE");
    EXPECT_FALSE(c->batch);
    EXPECT_EQ(c->tail, " ") << "the separating blank even for an empty line";

    t.write("game/Duke3D.bat", "@echo off");
    EXPECT_EQ(build("")->program, "DUKE3D.EXE") << ".EXE before .BAT";
    t.write("game/DUKE3D.COM", "");
    EXPECT_EQ(build("")->program, "DUKE3D.COM") << ".COM before .EXE";

    launcher.program = "COMMIT";
    t.write("game/commit.bat", "@echo off");
    c = build(" -MAP x");
    ASSERT_TRUE(c);
    EXPECT_EQ(c->program, "COMMIT.BAT");
    EXPECT_TRUE(c->batch);

    launcher.program = "BUILD";
    EXPECT_FALSE(build(""));
    EXPECT_TRUE(error.contains(game) && error.contains("BUILD.EXE")) << error.toStdString();

    game = t.file("no such folder");
    EXPECT_FALSE(build(""));
    EXPECT_TRUE(error.contains("does not exist")) << error.toStdString();
}

TEST(DosLaunch, DosBoxArgumentsOneCommandEach) {
    LauncherSettings l;
    l.options = {"-conf", "/q.conf"};
    DosCommand c;
    c.mounts = {{'C', "/games/duke 3d"}, {'D', "/home/u/maps"}};
    c.program = "DUKE3D.EXE";
    c.tail = "  /s2 -map D:\\A.MAP";
    EXPECT_EQ(dosBoxArguments(l, c),
              (QStringList{"-conf", "/q.conf", "-noautoexec", "-c", "mount C \"/games/duke 3d\"",
                           "-c", "mount D \"/home/u/maps\"", "-c", "C:", "-c",
                           "DUKE3D.EXE  /s2 -map D:\\A.MAP", "-c", "exit"}));

    l.options.clear();
    l.fullScreen = true;
    c.mounts.removeLast();
    c.program = "COMMIT.BAT";
    c.batch = true;
    c.tail = " ";
    EXPECT_EQ(dosBoxArguments(l, c),
              (QStringList{"-fullscreen", "-noautoexec", "-c", "mount C \"/games/duke 3d\"", "-c",
                           "C:", "-c", "call COMMIT.BAT ", "-c", "exit"}));
}
