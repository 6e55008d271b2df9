/*
 * Checks the path from a launcher file and a game command line to the arguments DOSBox is started
 * with. parseLauncher turns the file's text into settings, buildDosCommand combines these with a
 * game folder and a line into mounts, a program and a tail, and dosBoxArguments writes the result
 * out as one DOSBox command per -c. The first two return an empty optional on failure and put the
 * reason into the error string, so the tests check the message along with the refusal. Tests on
 * the fixture share its temporary game folder, launcher and error string, and change them step by
 * step, so the order of writes and builds within a test matters.
 */
#include "platform/dos_launch.h"
#include "platform/file_names.h"
#include "support/raw_names.h"
#include "support/temp_folders.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace platform::doslaunch;
using testsupport::TempFolder;

TEST(DosLaunch, LauncherFiles) {
    QString error;
    // Keys match in any letter case, blanks around the equals sign are dropped, and CR LF endings
    // and a comment line are accepted. The quotes in Options hold a path with a blank together as
    // one argument and are themselves removed.
    auto s = parseLauncher("; note\r\n[Launcher]\r\nprogram = COMMIT\r\nSCREEN=fullscreen\r\n"
                           "DOSBox=/opt/db/dosbox\r\nOptions=-conf \"/my confs/a.conf\"\r\n",
                           "x.PIF", &error);
    ASSERT_TRUE(s) << error.toStdString();
    EXPECT_EQ(s->program, "COMMIT");
    EXPECT_TRUE(s->fullScreen);
    EXPECT_EQ(s->dosbox, "/opt/db/dosbox");
    EXPECT_EQ(s->options, (QStringList{"-conf", "/my confs/a.conf"}));

    // Neither the section header nor CR LF is required, and the settings left out take their
    // defaults.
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
    // The limits are eight characters before the dot and three after, so 12345678.123 just fits.
    // The dot and extension may be left out, and lower case is allowed.
    for (const char* ok :
         {"DUKE3D.EXE", "a", "MYMAP.MAP", "12345678.123", "E1L1.MAP", "X_Y-1.C", "lower.map"})
        EXPECT_TRUE(isDosName(ok)) << ok;
    for (const char* bad : {"", "123456789.MAP", "MAP.MAPS", "A.B.C", "MY MAP.MAP", ".MAP", "MAP.",
                            "ABCDEFGgame.con", "kärt.map"})
        EXPECT_FALSE(isDosName(QString::fromUtf8(bad))) << bad;
}

// Starts each test with a game folder holding just duke3d.exe. The launcher says DUKE3D, so every
// build that finds this file has matched it without regard to case and supplied the extension.
class DosCommandTest : public ::testing::Test {
  protected:
    void SetUp() override {
        t.write("game/duke3d.exe", "MZ");
        game = t.file("game");
        launcher.program = "DUKE3D";
    }
    // Reads launcher and game at the time of the call, so a test can change either between builds.
    // Clearing the error first keeps an old message from satisfying a later check.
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

    // The host path holds a blank and stands unquoted, so splitting the line at blanks would cut
    // it after "my".
    auto c = build(" /s2 -map " + maps + "/DM1.MAP  /XDN3DGAME.CON");
    ASSERT_TRUE(c) << error.toStdString();
    // The tail gains one separating blank in front, which makes two with the line's own. The
    // double blank before /XDN3DGAME.CON stays as typed.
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
    // DM1, DM2 and GONE share D: because they share a folder, and E9 opens E:. INSIDE.MAP is on
    // disk as inside.map and still counts as a file of the game folder.
    EXPECT_EQ(c->tail, " -map D:\\DM1.MAP D:\\DM2.MAP E:\\E9.MAP C:\\INSIDE.MAP D:\\GONE.MAP ");
    EXPECT_EQ(c->mounts.size(), 3);

    // Game switches are never taken for host paths.
    c = build(" /L3 /V2 /s2 /r /m /T0  /q4 /XDN3DGAME.CON");
    ASSERT_TRUE(c);
    EXPECT_EQ(c->tail, "  /L3 /V2 /s2 /r /m /T0  /q4 /XDN3DGAME.CON");
    EXPECT_EQ(c->mounts.size(), 1);
}

// Names that differ only in letter case are one name to DOS, which opens whichever twin its
// folder lists first: a launch never hands DOS such a name, whatever order the folder has.
TEST_F(DosCommandTest, CaseTwinsAreRefusedInEitherFolderOrder) {
    const QStringList orders[] = {{"MAP1.MAP", "map1.map"}, {"map1.map", "MAP1.MAP"}};
    for (const QStringList& order : orders) {
        SCOPED_TRACE(order.join(" then ").toStdString());
        // A new folder for each order, since twins left from the first round would fix the listing
        // order for the second.
        TempFolder f;
        for (const QString& name : order)
            f.write("maps/" + name, name.toLatin1());
        for (const QString& chosen : order) {
            // Picks the other name of the pair: if chosen is order[0] the twin is order[1],
            // otherwise order[0].
            const QString twin = order[chosen == order[0] ? 1 : 0];
            EXPECT_FALSE(build("-map " + f.file("maps/" + chosen) + " "));
            EXPECT_TRUE(error.contains(f.file("maps/" + chosen)) && error.contains(twin))
                << error.toStdString();
        }

        f.write("game/duke3d.exe", "MZ");
        // The setup files in the same order as the maps.
        const bool upperFirst = order[0] == "MAP1.MAP";
        f.write(QStringLiteral("game/") + (upperFirst ? "DUKE3D.CFG" : "duke3d.cfg"), "cfg");
        f.write(QStringLiteral("game/") + (upperFirst ? "duke3d.cfg" : "DUKE3D.CFG"), "cfg");
        // The line names no map, so this refusal comes from the setup files in the game folder
        // alone. The expected message lists the upper case name first in both rounds, whichever
        // file was written first.
        const auto c = buildDosCommand(launcher, f.file("game"), "/s2 ", &error);
        EXPECT_FALSE(c);
        EXPECT_TRUE(error.contains("DUKE3D.CFG and duke3d.cfg") &&
                    error.contains("this program uses DUKE3D.CFG"))
            << error.toStdString();
    }

    // Twins DOS never sees by their own names (long names) are no obstacle.
    t.write("game/Long Name File.txt", "");
    t.write("game/long name file.TXT", "");
    // Nor are twins of a kind the game never opens.
    t.write("game/README.TXT", "");
    t.write("game/readme.txt", "");
    t.write("maps/E1L1.MAP", "");
    // These twins lie beside the chosen map, but the line doesn't name them, so they don't stop
    // the launch.
    t.write("maps/OTHER.MAP", "");
    t.write("maps/other.map", "");
    EXPECT_TRUE(build("-map " + t.file("maps/E1L1.MAP") + " ")) << error.toStdString();
}

TEST_F(DosCommandTest, FixedDrivesComeFirstAndFilesAreNamedForDos) {
    t.write("rts/MINE.RTS", "r");
    t.write("maps/DM1.MAP", "m");
    error.clear();
    const auto c = buildDosCommand(launcher, game, "-map " + t.file("maps") + "/DM1.MAP ", &error,
                                   {{'R', t.file("rts")}});
    ASSERT_TRUE(c) << error.toStdString();
    // Further drives continue after the fixed one: C: is the game, R: is taken, so the map folder
    // gets S: and not D:.
    EXPECT_EQ(c->tail, " -map S:\\DM1.MAP ");
    ASSERT_EQ(c->mounts.size(), 3);
    EXPECT_EQ(c->mounts[1].drive, 'R');

    EXPECT_EQ(dosFileName(t.file("rts/MINE.RTS"), game, 'R'), "R:\\MINE.RTS");
    // A file of the game folder gets its bare name, because the program runs from there. GAME
    // matches game, so the folders are compared without regard to case.
    EXPECT_EQ(dosFileName(t.file("GAME/DUKE.RTS"), game, 'R'), "DUKE.RTS");
}

TEST_F(DosCommandTest, NamesThatDoNotFitDosAreRefused) {
    t.write("maps/longmapname.map", "m");
    EXPECT_FALSE(build("-map " + t.file("maps/longmapname.map") + " "));
    EXPECT_TRUE(error.contains("longmapname.map") && error.contains("Rename"))
        << error.toStdString();

    // The name after /X is MYGROUPgame.con, with 7 + 4 = 11 characters before the dot.
    // ABCDgame.con below has 4 + 4 = 8 and fits.
    EXPECT_FALSE(build("/s1  /XMYGROUPgame.con"));
    EXPECT_TRUE(error.contains("MYGROUPgame.con")) << error.toStdString();

    EXPECT_TRUE(build("/s1  /XABCDgame.con"));
    // DOS would take the > as a redirection and the program would never receive it as text.
    EXPECT_FALSE(build("/s1 >NUL"));
}

TEST_F(DosCommandTest, TheTailStaysWithin126Bytes) {
    const QString fits(125, QLatin1Char('a')); // 126 with the separating blank
    auto c = build(fits);
    ASSERT_TRUE(c) << error.toStdString();
    EXPECT_EQ(c->tail.size(), 126);

    // 126 letters and the separating blank make 127 bytes. The message gives both numbers: 126 for
    // the whole tail and 125 for what the user may type.
    EXPECT_FALSE(build(fits + "a"));
    EXPECT_TRUE(error.contains("126") && error.contains("125")) << error.toStdString();

    // What counts is the line DOS sees, after the host paths became short DOS paths.
    t.write("a folder with a rather long name that goes on and on/and on/MAP.MAP", "m");
    const QString longPath =
        t.file("a folder with a rather long name that goes on and on/and on/MAP.MAP");
    // The tail comes to 1 + 100 + 6 + 10 + 1 = 118 bytes with D:\MAP.MAP in it, while the host
    // path in its place would go over the limit.
    c = build(QString(100, QLatin1Char('b')) + " -map " + longPath + " ");
    ASSERT_TRUE(c) << error.toStdString();
    EXPECT_TRUE(c->tail.endsWith("-map D:\\MAP.MAP "));
}

TEST_F(DosCommandTest, TheProgramIsFoundAsDosWould) {
    auto c = build("");
    ASSERT_TRUE(c);
    // The name is reported in upper case though the file is duke3d.exe.
    EXPECT_EQ(c->program, "DUKE3D.EXE");
    EXPECT_FALSE(c->batch);
    EXPECT_EQ(c->tail, " ") << "the separating blank even for an empty line";

    // The files pile up in one folder, so each build has one more candidate to choose from and
    // shows which extension wins.
    t.write("game/Duke3D.bat", "@echo off");
    EXPECT_EQ(build("")->program, "DUKE3D.EXE") << ".EXE before .BAT";
    t.write("game/DUKE3D.COM", "");
    EXPECT_EQ(build("")->program, "DUKE3D.COM") << ".COM before .EXE";

    launcher.program = "COMMIT";
    t.write("game/commit.bat", "@echo off");
    c = build(" -MAP x");
    ASSERT_TRUE(c);
    EXPECT_EQ(c->program, "COMMIT.BAT");
    // The batch flag matters later: dosBoxArguments puts "call" before such a program.
    EXPECT_TRUE(c->batch);

    launcher.program = "BUILD";
    EXPECT_FALSE(build(""));
    EXPECT_TRUE(error.contains(game) && error.contains("BUILD.EXE")) << error.toStdString();

    // A missing game folder gets its own message, so it isn't mistaken for a missing program.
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
    // The order counts: the mounts must exist before C: is selected, and the program runs from
    // there before exit closes DOSBox. Program and tail are joined as they are, so the blank
    // between them must come from the tail.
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
    // Without "call", DOS would not come back from COMMIT.BAT to the lines after it, and the exit
    // line would not run.
    EXPECT_EQ(dosBoxArguments(l, c),
              (QStringList{"-fullscreen", "-noautoexec", "-c", "mount C \"/games/duke 3d\"", "-c",
                           "C:", "-c", "call COMMIT.BAT ", "-c", "exit"}));
}

// The box says what is wrong with a name DOS cannot open, not just "too long".
TEST_F(DosCommandTest, AMapNameDosCannotOpenIsRefusedForWhatIsWrongWithIt) {
    struct Case {
        const char* name;
        const char* says;
    };
    const Case cases[] = {
        {"MY MAP.MAP", "blank"},
        {"ÄB.MAP", "\"Ä\""},
        {"A;B.MAP", "\";\""},
        {"A+B.MAP", "\"+\""},
        {"LONGNAME1.MAP", "longer than"},
        {"MAP.MAPS", "longer than"},
        {"A.B.MAP", "more than one dot"},
        {".MAP", "no name before"},
    };
    for (const Case& c : cases) {
        const QString name = QString::fromUtf8(c.name);
        t.write("maps/" + name, "m");
        EXPECT_FALSE(build("-map " + t.file("maps/" + name) + " ")) << c.name;
        EXPECT_TRUE(error.contains(name) && error.contains(QString::fromUtf8(c.says)))
            << c.name << ": " << error.toStdString();
        // The two length cases are skipped here. For the others, the word "long" would send the
        // user to shorten a name whose fault lies elsewhere.
        if (!QByteArray(c.says).contains("longer")) {
            EXPECT_FALSE(error.contains("long")) << c.name << ": " << error.toStdString();
        }
    }

    // A name holding a byte that is no UTF-8 is refused for that byte, not taken for a
    // map that is not there.
    const testsupport::RemovedAtEnd removed{QFile::encodeName(t.file("maps")) + "/CAF\xE9.MAP"};
    ASSERT_TRUE(testsupport::writeRaw(removed.path, "m"));
    // The message must show 0xE9, so the decoded name has to carry the odd byte through the
    // command line instead of replacing it.
    const QString raw = platform::decodeFileName("CAF\xE9.MAP");
    EXPECT_FALSE(build("-map " + t.file("maps") + "/" + raw + " "));
    EXPECT_TRUE(error.contains("0xE9") && error.contains("Rename")) << error.toStdString();
}

namespace {

// The drive kinds a host folder reaches DOSBox through.
enum class DriveKind { Game, UserMap, Rts };

// No argument may hold a line break, and the double quotes of each come in pairs.
void expectSafeArguments(const QStringList& args, const std::string& what) {
    for (const QString& a : args) {
        EXPECT_FALSE(a.contains('\n') || a.contains('\r')) << what << ": " << a.toStdString();
        // A mount line puts two quotes around its folder, so a folder with one quote of its own
        // would bring the count to three and end the quoted part early.
        EXPECT_EQ(a.count('"') % 2, 0) << what << ": " << a.toStdString();
    }
}

} // namespace

// Whatever its name, a host folder either reaches DOSBox as exactly that folder on one mount
// line, or the launch is refused with a message that names the folder and what is wrong.
TEST_F(DosCommandTest, NoFolderNameChangesADosBoxLine) {
    struct Name {
        const char* name;
        const char* refusedFor; // nullptr: mounted as it is
    };
    // A single file name usually can't exceed 255 bytes on Linux, so the long path is made of two
    // nested folders of 200 letters each.
    const QString longName = QString(200, 'L');
    // The first name would add whole DOSBox commands if it were copied into a mount line. Its
    // slashes make it a chain of nested folders on the host.
    const Name names[] = {
        {"x\nmount E /tmp/\necho PWNED>E:\\PWNED.TXT\nrem ", "line break"},
        {"a\rb", "line break"},
        {"say \"hi\"", "double quote"},
        {"a\x01"
         "b",
         "control character"},
        {"a\tb", "control character"},
        {"100%PATH%here", nullptr},
        {"a;b & c > d | e ^f", nullptr},
        {"back\\slash", nullptr},
        {"Äpfel", nullptr},
    };
    for (const DriveKind kind : {DriveKind::Game, DriveKind::UserMap, DriveKind::Rts}) {
        // Runs one step past the table: with nine names, n = 9 is the long folder. names[n] is
        // read only after tooLong has been ruled out.
        for (int n = 0; n <= int(std::size(names)); ++n) {
            // The last case: a folder too long for DOSBox's mount (it crashes on one).
            const bool tooLong = n == int(std::size(names));
            // Letter and number, such as g0 or m3, keep each case in a folder of its own.
            const QString base = kind == DriveKind::Game      ? "g"
                                 : kind == DriveKind::UserMap ? "m"
                                                              : "r";
            const QString folder =
                tooLong ? t.makeFolder(base + QString::number(n) + "/" + longName + "/" + longName)
                        : t.makeFolder(base + QString::number(n) + "/" +
                                       QString::fromUtf8(names[n].name));
            const char* refusedFor = tooLong ? "bytes" : names[n].refusedFor;
            const std::string what = std::to_string(int(kind)) + " " + folder.toStdString();

            QString gameFolder = game;
            QString line = " /s2";
            QList<Mount> fixed;
            QChar drive = 'C';
            if (kind == DriveKind::Game) {
                // write takes a path relative to the temporary folder, so the root and its slash
                // are cut off the front. This folder needs its own program, as it replaces the
                // usual game folder.
                t.write(folder.mid(t.path().size() + 1) + "/DUKE3D.EXE", "MZ");
                gameFolder = folder;
            } else if (kind == DriveKind::UserMap) {
                t.write(folder.mid(t.path().size() + 1) + "/E1.MAP", "m");
                // The game folder already holds C:, so the map's folder must come out as D:.
                line += " -map " + folder + "/E1.MAP ";
                drive = 'D';
            } else {
                fixed = {{'R', folder}};
                drive = 'R';
            }
            error.clear();
            // Called directly because build has no way to pass fixed mounts.
            const auto c = buildDosCommand(launcher, gameFolder, line, &error, fixed);
            if (refusedFor) {
                EXPECT_FALSE(c) << what;
                EXPECT_TRUE(error.contains(folder) && error.contains(refusedFor))
                    << what << ": " << error.toStdString();
                // A refused launch leaves c empty, so the checks below, which read it, must be
                // passed over.
                continue;
            }
            ASSERT_TRUE(c) << what << ": " << error.toStdString();
            const QStringList args = dosBoxArguments(launcher, *c);
            expectSafeArguments(args, what);
            // DOSBox reads a batch line: a percent sign stands for itself when doubled.
            QString mounted = folder;
            // For example 100%PATH%here must appear as 100%%PATH%%here, or DOSBox would put the
            // value of PATH in its place.
            mounted.replace("%", "%%");
            // On a string list, contains compares whole entries, so a mount line with anything
            // before or after the expected text fails.
            EXPECT_TRUE(args.contains(QStringLiteral("mount %1 \"%2\"").arg(drive).arg(mounted)))
                << what << ": " << args.join(" | ").toStdString();
        }
    }
}

TEST_F(DosCommandTest, ACommandLineWithALineBreakIsRefused) {
    // Each DOSBox command is one line, so text after the break would run as a command of its own.
    EXPECT_FALSE(build(" /s2\r\nmount E /tmp/"));
    EXPECT_TRUE(error.contains("line break")) << error.toStdString();

    // A percent sign in a name DOS opens reaches the program as it is.
    t.write("game/A%B.MAP", "m");
    const auto c = build("-map " + game + "/A%B.MAP");
    ASSERT_TRUE(c) << error.toStdString();
    // Percent signs are doubled in the program's line as in the mount lines, and DOSBox turns each
    // pair back into one.
    EXPECT_TRUE(dosBoxArguments(launcher, *c).contains("DUKE3D.EXE -map C:\\A%%B.MAP"));
}

// A network DukeMatch needs DOSBox's IPX: enabled, and the tunnel either hosted here or joined.
TEST(DosLaunch, NetworkGamesSetUpDosBoxIpxAsTheLauncherSays) {
    DosCommand c;
    c.mounts = {{'C', "/games/duke"}};
    c.program = "COMMIT.EXE";
    c.tail = " ";
    // The expected list is split here because the IPX commands belong after the mounts and before
    // the change to C:.
    const QStringList start = {"-noautoexec", "-c", "mount C \"/games/duke\""};
    const QStringList run = {"-c", "C:", "-c", "COMMIT.EXE ", "-c", "exit"};
    QString error;

    const auto host = parseLauncher("Program=COMMIT\nIPX=host\nIPXPort=19900\n", "h.PIF", &error);
    ASSERT_TRUE(host) << error.toStdString();
    // IPX has to be switched on first, since DOSBox offers ipxnet only while it is enabled.
    EXPECT_EQ(dosBoxArguments(*host, c, true),
              (start +
               QStringList{"-c", "config -set \"ipx ipx=true\"", "-c", "ipxnet startserver 19900"} +
               run));

    const auto join =
        parseLauncher("Program=COMMIT\nIPX=192.168.1.20\nIPXPort=213\n", "j.PIF", &error);
    ASSERT_TRUE(join) << error.toStdString();
    EXPECT_EQ(dosBoxArguments(*join, c, true),
              (start +
               QStringList{"-c", "config -set \"ipx ipx=true\"", "-c",
                           "ipxnet connect 192.168.1.20 213"} +
               run));

    // Serial and modem games, and launchers without the key, stay as they were.
    EXPECT_EQ(dosBoxArguments(*host, c, false), start + run);
    // An empty IPX value counts as no key at all, unlike an empty Program, which is an error.
    const auto none = parseLauncher("Program=COMMIT\nIPX=\n", "n.PIF", &error);
    ASSERT_TRUE(none);
    EXPECT_EQ(dosBoxArguments(*none, c, true), start + run);
    EXPECT_EQ(parseLauncher("Program=COMMIT\nIPX=Host\nIPXPort=\n", "p.PIF", &error)->ipxPort,
              19900)
        << "a port anyone may open when the file names none";

    // A blank, quote or percent sign in the address would change the ipxnet line it is written
    // into. Ports must be whole numbers from 1 up to at most 65535, so 0, 70000 and 12ab are
    // refused.
    for (const char* bad :
         {"IPX=a b", "IPX=x\"y", "IPX=%PATH%", "IPXPort=0", "IPXPort=70000", "IPXPort=12ab"}) {
        error.clear();
        EXPECT_FALSE(parseLauncher(QByteArray("Program=COMMIT\n") + bad + "\n", "bad.PIF", &error))
            << bad;
        // Takes the text before the equals sign, so for IPXPort=70000 the message must name
        // IPXPort as well as the launcher file.
        EXPECT_TRUE(error.contains("bad.PIF") &&
                    error.contains(QString::fromLatin1(bad).section('=', 0, 0)))
            << error.toStdString();
    }
}
