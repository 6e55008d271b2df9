/*
 * Drives single-player launches through the run window and checks the command line, the files put
 * into the game folder and taken out again, the RTS drive, the progress shown and the boxes. A
 * shared fixture lays out a user map with its music and tiles and a CON group, then starts the
 * program and attaches a spy to the progress bar. Tests that call Form_Activate themselves look at
 * the result at once, while those that click the launch button wait for a start request. What
 * remains of the player's own files after Ok, the close command or a stopped launch is checked
 * too.
 */
#include "app/BRENVAMain.h"
#include "app/shell.h"
#include "launch/launch_state.h"
#include "launch/level_tables.h"
#include "launch/pif_launcher.h"
#include "launch/windows/LaunchPage.h"
#include "launch/windows/launch_road.h"
#include "launch/windows/runduke.h"
#include "platform/dosfs.h"
#include "setupfile/windows/GameSettingsTab.h"
#include "support/gui/program_fixture.h"
#include "support/gui/window_driving.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace launch;
using testsupport::ProgramFixture;

namespace {

struct Started {
    Started() {
        // The companions share the map's base name: E1.MID is its music and E1.00A its tiles. All
        // are written before startUp, so they are there when the program fills its lists.
        f.root.write("maps/E1.MAP", "map");
        f.root.write("maps/E1.MID", "its music");
        f.root.write("maps/E1.00A", "its tiles");
        // Each file contains its own name, so a test can tell which source a copy came from,
        // whatever the copy is called. The mixed case means that the group's files have to be
        // matched without regard to it.
        for (const char* name : {"AB.CGP", "abGAME.con", "ABuser.con", "ABdefs.con", "ABxtra.con"})
            f.root.write(QStringLiteral("data/demo/con/") + name, name);
        f.startUp();
        run = &f.program().window<launch::runduke>();
        progress = std::make_unique<QSignalSpy>(run->ProgressBar1, &QProgressBar::valueChanged);
    }
    LaunchPage& lp() { return f.program().part<launch::LaunchPage>(); }
    LaunchState& state() { return f.program().share<launch::LaunchState>(); }
    QString gameFile(const char* name) { return f.gameFile(QLatin1String(name)); }
    QByteArray read(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
    }
    QList<int> progressValues() {
        QList<int> values;
        for (const QList<QVariant>& call : *progress)
            values << call.at(0).toInt();
        return values;
    }
    // The values appear in this order (others may come between them).
    bool progressedThrough(const QList<int>& wanted) {
        // Walks the record once and moves on at each match. With {55, 88, 100} wanted, the record
        // 40, 55, 70, 88, 100 brings at to 3 and passes, while 88, 55, 100 stops at 1 and fails.
        // An empty list passes.
        int at = 0;
        for (int v : progressValues())
            if (at < wanted.size() && v == wanted[at])
                ++at;
        return at == wanted.size();
    }
    void pickFirst(platform::FileListBox* list) {
        list->setListIndex(0);
        emit list->MouseUp(Qt::LeftButton, QPoint());
    }

    ProgramFixture f;
    runduke* run = nullptr;
    std::unique_ptr<QSignalSpy> progress;
};

} // namespace

TEST(Runduke, PlainLaunchWithAUserMap) {
    Started s;
    s.f.program().part<setupfile::GameSettingsTab>().MIDIusermap->setChecked(true);
    s.pickFirst(s.lp().FileListMAPsp[0]);
    // Index 2 gives /s3, as the list counts from 0 and the option from 1.
    s.lp().cmbSkill->setCurrentIndex(2);
    s.lp().cmbRespawn->setCurrentIndex(2);
    // With monsters ticked the command line has no /m; the test with add-ons unticks the box and
    // gets it.
    s.lp().chkBoxMonsters->setChecked(true);
    // Removed so that its presence after the launch proves that the launch wrote it.
    QFile::remove(s.gameFile("DUKE3D.CFG"));
    s.state().SPPlainLaunch = true;

    s.run->Form_Activate();

    ASSERT_EQ(s.f.starter.requests.size(), 1);
    const platform::LaunchRequest& r = s.f.starter.requests[0];
    EXPECT_EQ(r.launcherFile, s.f.program().core().PifsPath + "/spvdos.PIF");
    EXPECT_EQ(r.commandLine, "/s3 /T0 -map " + s.f.mapFolder() + "/E1.MAP ");
    EXPECT_EQ(r.gameFolder, s.f.gameFolder());
    EXPECT_EQ(QDir::currentPath(), s.f.gameFolder());

    EXPECT_EQ(s.read(s.gameFile("DUKE3D.CFG")),
              s.f.program().core().buffers.DukeCFGBuffer.fileBytes());
    // The two digits in the extension of a tile file choose the name of its copy: E1.00A becomes
    // tiles000.art, and E1.01A in a later test becomes tiles001.art.
    EXPECT_EQ(s.read(s.gameFile("tiles000.art")), "its tiles");
    EXPECT_FALSE(QFile::exists(s.gameFile("DN3DGAME.CON")))
        << "a plain launch leaves the working files";

    const LaunchStepFlags& flags = s.state().flags;
    EXPECT_TRUE(flags.CfgWritten && flags.ConFilesReady && flags.LevelMapsReady &&
                flags.DemosReady);
    EXPECT_TRUE(s.progressedThrough({55, 88, 100}));
    EXPECT_EQ(s.run->Label1->text(), "Finished Running Duke Nukem 3D");
    EXPECT_TRUE(s.run->ProgressBar1->isHidden());
    EXPECT_FALSE(s.run->Command1->isHidden());
    EXPECT_TRUE(s.f.prompts.shown().isEmpty());
}

TEST(Runduke, AnRtsFileOutsideTheGameFolderIsNamedOnItsOwnDrive) {
    Started s;
    s.pickFirst(s.lp().filelistRTSsp); // DEMO.RTS of the RTS folder
    ASSERT_TRUE(s.lp().chkboxLoadRTSsp->isChecked());
    s.state().SPPlainLaunch = true;

    s.run->Form_Activate();

    ASSERT_EQ(s.f.starter.requests.size(), 1);
    const platform::LaunchRequest& r = s.f.starter.requests[0];
    ASSERT_EQ(r.fixedDrives.size(), 1);
    EXPECT_EQ(r.fixedDrives[0].letter, 'R');
    // canonicalPath resolves links and relative parts, so two spellings of the same folder compare
    // equal.
    EXPECT_EQ(QDir(r.fixedDrives[0].folder).canonicalPath(),
              QDir(s.f.dataFolder() + "/demo/rts").canonicalPath());
    // In the file the value reads R:\DEMO.RTS, on the drive mounted above; the doubled backslash
    // is only C++ escaping.
    EXPECT_TRUE(s.read(s.gameFile("DUKE3D.CFG")).contains("RTSName = \"R:\\DEMO.RTS\""));

    // A name DOS cannot open stops the launch before anything starts.
    s.f.starter.requests.clear();
    // The name longrtsname has eleven letters where DOS allows eight. The file is set in the
    // shared state and StartLauncher is called alone, which shows that the check is made at the
    // start itself and does not rely on the launch page.
    s.state().rtsFile = s.f.root.write("rts/longrtsname.rts", "IWAD");
    QString error;
    EXPECT_FALSE(StartLauncher(launchServices(s.f.program()), "spvdos.PIF", "", &error));
    EXPECT_TRUE(error.contains("longrtsname.rts"));
    EXPECT_TRUE(s.f.starter.requests.isEmpty());
}

// DUKE3D.CFG keeps naming R:\DEMO.RTS after the launch that chose it: every later
// launch, also after a restart, mounts R: again, or says why it cannot.
TEST(Runduke, TheRtsDriveOutlivesTheLaunchThatChoseIt) {
    Started s;
    s.pickFirst(s.lp().filelistRTSsp);
    s.state().SPPlainLaunch = true;
    s.run->Form_Activate();
    ASSERT_EQ(s.f.starter.requests.size(), 1);
    const QString rtsFolder = s.f.starter.requests[0].fixedDrives.value(0).folder;
    app::mainWindow(s.f.program()).close();

    s.f.restart();
    s.f.startUp();
    // The box is unticked after the restart, so this launch chooses no RTS file and the drive has
    // to come from what was kept.
    ASSERT_FALSE(s.lp().chkboxLoadRTSsp->isChecked());
    s.state().SPPlainLaunch = true;
    // The fixture's run pointer was taken from the program before the restart, so the window is
    // asked for again.
    s.f.program().window<launch::runduke>().Form_Activate();
    // The starter keeps its requests over the restart, so this launch is the second one.
    ASSERT_EQ(s.f.starter.requests.size(), 2);
    EXPECT_TRUE(s.read(s.gameFile("DUKE3D.CFG")).contains("RTSName = \"R:\\DEMO.RTS\""));
    const platform::LaunchRequest& again = s.f.starter.requests[1];
    ASSERT_EQ(again.fixedDrives.size(), 1);
    EXPECT_EQ(again.fixedDrives[0].letter, 'R');
    EXPECT_EQ(QDir(again.fixedDrives[0].folder).canonicalPath(), QDir(rtsFolder).canonicalPath());
    EXPECT_TRUE(s.f.prompts.shown().isEmpty());

    // The folder is gone, or was never known: a box says so and the game starts without it.
    for (const QString& folder : {s.f.root.file("gone"), QString()}) {
        // A drive that cannot be mounted does not count as a failed launch: StartLauncher still
        // returns true, and the request carries no drive.
        s.state().rtsDriveFolder = folder;
        s.f.prompts.expectMessage("RTS File Not Found");
        EXPECT_TRUE(StartLauncher(launchServices(s.f.program()), "spvdos.PIF", "", nullptr));
        ASSERT_TRUE(s.f.prompts.allAnswered());
        EXPECT_TRUE(s.f.prompts.shown().last().text.contains("R:\\DEMO.RTS"));
        EXPECT_TRUE(s.f.starter.requests.last().fixedDrives.isEmpty());
    }
    // The map editor reads no RTS file: no box.
    const int shown = int(s.f.prompts.shown().size());
    EXPECT_TRUE(StartLauncher(launchServices(s.f.program()), PifLauncher(LaunchKind::Build, true),
                              "", nullptr));
    EXPECT_EQ(s.f.prompts.shown().size(), shown);
}

TEST(Runduke, TheLaunchButtonWithSettingsAndAddons) {
    Started s;
    s.lp().modificationsp->setChecked(true);
    s.lp().chkBoxMonsters->setChecked(false);
    s.lp().cmdButtonSPDefault->click();
    EXPECT_FALSE(s.state().SPPlainLaunch);
    EXPECT_TRUE(s.run->isVisible());
    EXPECT_TRUE(s.run->isModal());

    static_cast<void>(QTest::qWaitFor([&] { return !s.f.starter.requests.isEmpty(); }, 5000));
    ASSERT_EQ(s.f.starter.requests.size(), 1);
    const platform::LaunchRequest& r = s.f.starter.requests[0];
    // The comparison is case-sensitive: this road asks for spvDOS.PIF where the plain one asks for
    // spvdos.PIF.
    EXPECT_EQ(r.launcherFile, s.f.program().core().PifsPath + "/spvDOS.PIF");
    // Only the two ends of the line are checked, since this test does not choose the skill or the
    // other options between them.
    EXPECT_TRUE(r.commandLine.startsWith("/s")) << r.commandLine.toStdString();
    EXPECT_TRUE(r.commandLine.endsWith("/m /XDN3DGAME.CON")) << r.commandLine.toStdString();

    const core::TextBuffers& b = s.f.program().core().buffers;
    EXPECT_EQ(s.read(s.gameFile("DN3DGAME.CON")), b.GameBuffer.fileBytes());
    EXPECT_EQ(s.read(s.gameFile("DN3DDEFS.CON")), b.DefsBuffer.fileBytes());
    EXPECT_EQ(s.read(s.gameFile("DN3DUSER.CON")), b.UserBuffer.fileBytes());
    EXPECT_TRUE(s.state().flags.AddonsApplied && s.state().flags.ConFilesReady);
    EXPECT_TRUE(s.progressedThrough({83, 85, 90, 100}));
    EXPECT_FALSE(s.run->Command1->isHidden());
    s.run->hide();
}

TEST(Runduke, ConGroupInMsDosMode) {
    Started s;
    s.f.program().share<launch::LaunchState>().SPDOSVMode = false;
    s.pickFirst(s.lp().FilelistCONcgpsp);
    ASSERT_TRUE(s.lp().chkboxloadCONcgpsp->isChecked());
    s.state().SPPlainLaunch = true;

    // Unlike the DukeMatch window in MS-DOS mode, this call returns and does not end the program.
    s.run->Form_Activate();

    ASSERT_EQ(s.f.starter.requests.size(), 1);
    EXPECT_EQ(s.f.starter.requests[0].launcherFile, s.f.program().core().PifsPath + "/sprdos.PIF");
    // The option uses ABgame.con, the name in the game folder, although the group's own file is
    // abGAME.con; the content checked next is that source name.
    EXPECT_TRUE(s.f.starter.requests[0].commandLine.endsWith(" /XABgame.con"));
    EXPECT_EQ(s.read(s.gameFile("ABgame.con")), "abGAME.con");
    EXPECT_EQ(s.run->Label1->text(), "Shutting Down GUI and Launching Duke3D");
    EXPECT_TRUE(s.run->Command1->isHidden()) << "no way out but the close command";
}

// A CON group's files and attachments are in the game folder for the game only: after Ok the
// player's files of their names are there as they were.
TEST(Runduke, AConGroupsFilesLeaveAfterOkAndThePlayersComeBack) {
    Started s;
    // Files in the folder named after the group, here AB, are its attachments. The player's files
    // below differ from the group's only in case, so the launch has to treat BOOM.VOC and boom.voc
    // as one file.
    s.f.root.write("data/demo/con/AB/BOOM.VOC", "the group's sound");
    s.f.root.write("game/boom.voc", "the player's sound");
    s.f.root.write("game/ABUSER.CON", "the player's script");
    s.pickFirst(s.lp().FilelistCONcgpsp);
    s.state().SPPlainLaunch = true;
    s.run->showModal();
    s.run->Form_Activate();
    ASSERT_EQ(s.f.starter.requests.size(), 1);
    EXPECT_EQ(s.read(s.gameFile("boom.voc")), "the group's sound");
    EXPECT_EQ(s.read(s.gameFile("ABUSER.CON")), "ABuser.con");

    QTest::mouseClick(s.run->Command1, Qt::LeftButton);

    EXPECT_EQ(s.read(s.gameFile("boom.voc")), "the player's sound");
    EXPECT_EQ(s.read(s.gameFile("ABUSER.CON")), "the player's script");
    // ABuser.con is not in this list because the player has a file of that name, which is back by
    // now.
    for (const char* gone : {"ABgame.con", "ABdefs.con", "ABxtra.con"})
        EXPECT_FALSE(platform::dosfs::exists(s.gameFile(gone))) << gone;
    EXPECT_TRUE(s.f.prompts.shown().isEmpty());
}

TEST(Runduke, OkReadsTheBuffersAgain) {
    Started s;
    s.state().SPPlainLaunch = true;
    s.run->showModal();
    s.run->Form_Activate();
    core::TextBuffer& cfg = s.f.program().core().buffers.DukeCFGBuffer;
    // Changed in memory only, so equality with the file after Ok shows that the buffer was read
    // from the disk again.
    cfg.setText("edited");

    s.run->Command1_Click();

    EXPECT_EQ(cfg.fileBytes(), s.read(s.gameFile("DUKE3D.CFG")));
    EXPECT_FALSE(s.run->isVisible());
    EXPECT_TRUE(s.f.prompts.shown().isEmpty()) << "no demo offered without Record Demo";
}

// A user map's music and tile files replace the player's own in the game folder for one game;
// however the run window goes, the tiles come back, and the music after Ok, a stopped launch,
// or the clean-up at the next start.
TEST(Runduke, ThePlayersOwnMusicAndTilesComeBackAfterTheGame) {
    enum class Way { Ok, Close, Stopped };
    const struct {
        const char* what;
        Way way;
    } cases[] = {{"Ok", Way::Ok}, {"the close command", Way::Close}, {"stopped", Way::Stopped}};
    // The launch writes over DETHTOLL.MID and TILES000.ART, so both must be put back. It has no
    // use for SONG.MID, which has to survive the clean-up of the music.
    const QList<std::pair<const char*, QByteArray>> own = {
        {"DETHTOLL.MID", "the player's tune"},
        {"SONG.MID", "more of the player's music"},
        {"TILES000.ART", "the player's art"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Started s;
        // The player has no tiles001.art, so this copy must be deleted afterwards, with no
        // original to put in its place.
        s.f.root.write("maps/E1.01A", "more of its tiles");
        for (const auto& [name, bytes] : own)
            s.f.root.write(QStringLiteral("game/") + name, bytes);
        s.f.program().part<setupfile::GameSettingsTab>().MIDIusermap->setChecked(true);
        s.pickFirst(s.lp().FileListMAPsp[0]);
        s.state().SPPlainLaunch = true;
        s.f.starter.succeed = c.way != Way::Stopped;
        if (c.way == Way::Stopped)
            s.f.prompts.expectMessage("Launch stopped");
        s.run->showModal();
        s.run->Form_Activate();
        // A stopped launch has cleaned up by the time Form_Activate returns, so the copies can be
        // seen only in the other two cases.
        if (c.way != Way::Stopped) {
            EXPECT_EQ(s.read(s.gameFile("DETHTOLL.MID")), "its music");
            EXPECT_EQ(s.read(s.gameFile("TILES000.ART")), "its tiles");
            EXPECT_EQ(s.read(s.gameFile("tiles001.art")), "more of its tiles");
        }

        if (c.way == Way::Ok)
            QTest::mouseClick(s.run->Command1, Qt::LeftButton);
        else if (c.way == Way::Close)
            s.run->close();
        EXPECT_EQ(s.read(s.gameFile("TILES000.ART")), "the player's art");
        EXPECT_FALSE(QFile::exists(s.gameFile("tiles001.art")));
        EXPECT_EQ(s.read(s.gameFile("SONG.MID")), "more of the player's music");
        // The close command leaves the launch's music only where it displaced nothing: the
        // player's own tune comes back however the launch ends.
        EXPECT_EQ(s.read(s.gameFile("DETHTOLL.MID")), "the player's tune");
        // The full list also catches a leftover tune under a name that is not checked above.
        EXPECT_EQ(platform::dosfs::list(s.f.gameFolder(), "*.mid"),
                  QStringList({"DETHTOLL.MID", "SONG.MID"}));
        EXPECT_TRUE(s.f.prompts.allAnswered());
    }
}

// A preparation step that fails stops the launch with a message, and the program goes on.
TEST(Runduke, AFailedStepStopsTheLaunch) {
    struct Case {
        const char* what;
        bool plain;
        const char* folderInTheWay; // a folder where the launch must write a file
        bool starterFails;
        const char* says;
        int boxes; // the stop box, and the re-read's own report of a DUKE3D.CFG that is not there
    };
    const Case cases[] = {
        {"DUKE3D.CFG not writable", true, "DUKE3D.CFG", false, "DUKE3D.CFG", 2},
        {"working CON file not writable", false, "DN3DUSER.CON", false, "DN3DUSER.CON", 1},
        {"launcher cannot start", true, nullptr, true, "The launcher could not be started.", 1},
    };
    for (const Case& c : cases) {
        Started s;
        // A folder under the file's name makes writing the file fail; the file has to go first to
        // free the name.
        if (c.folderInTheWay) {
            QFile::remove(s.gameFile(c.folderInTheWay));
            s.f.root.makeFolder(QStringLiteral("game/") + c.folderInTheWay);
        }
        s.f.root.write("game/SONG.MID", "music in the game folder");
        s.f.starter.succeed = !c.starterFails;
        s.state().SPPlainLaunch = c.plain;
        s.f.program().core().buffers.UserBuffer.setText("edited");
        // All start as true, so a launch that did not clear them first would be noticed.
        s.state().flags = {true, true, true, true, true, true};
        s.f.prompts.expectMessage("Launch stopped");
        if (c.boxes == 2)
            s.f.prompts.expectMessage("Game file missing");
        s.run->showModal();
        s.run->Form_Activate();

        ASSERT_EQ(s.f.prompts.shown().size(), c.boxes) << c.what;
        EXPECT_TRUE(s.f.prompts.shown()[0].text.contains(QLatin1String(c.says))) << c.what;
        EXPECT_EQ(s.f.starter.requests.size(), c.starterFails ? 1 : 0) << c.what;
        // The flags of the path were cleared before preparing; a failed step never sets its own.
        const bool cfgBlocked =
            c.folderInTheWay && QLatin1String(c.folderInTheWay) == QLatin1String("DUKE3D.CFG");
        // DUKE3D.CFG is written before the working CON files, so CfgWritten is true even where
        // DN3DUSER.CON is the file that fails.
        EXPECT_EQ(s.state().flags.CfgWritten, !cfgBlocked) << c.what;
        EXPECT_TRUE(QFile::exists(s.gameFile("SONG.MID")))
            << c.what << ": music the launch did not put there stays";
        // DemosReady is true only where preparation ran to its end, which here is the case with
        // the failing launcher.
        EXPECT_EQ(s.state().flags.DemosReady, c.starterFails) << c.what;
        EXPECT_NE(s.f.program().core().buffers.UserBuffer.text(), "edited")
            << c.what << ": buffers read again";
        EXPECT_FALSE(s.run->isVisible()) << c.what;
        QCoreApplication::processEvents();
        EXPECT_EQ(s.f.program().existing<runduke>(), nullptr)
            << c.what << ": made afresh next time";
    }
}

TEST(Runduke, TheSharedProgressDisplayStaysWithinItsRange) {
    ProgramFixture f;
    f.startUp();
    ASSERT_EQ(f.program().existing<runduke>(), nullptr);
    // The display is reached through a function in the shared state, so a caller needs no run
    // window of its own: the first call makes the window and leaves it hidden.
    const auto& show = f.program().share<launch::LaunchState>().showProgress;
    show(45);
    runduke* run = f.program().existing<runduke>();
    ASSERT_NE(run, nullptr) << "writing the display makes the window";
    EXPECT_FALSE(run->isVisible());
    EXPECT_EQ(run->ProgressBar1->value(), 45);
    // A QProgressBar ignores a value outside its range, so 134 would leave it at 45 if it were not
    // limited to 100 first.
    show(134);
    EXPECT_EQ(run->ProgressBar1->value(), 100);
}

TEST(Runduke, TheWarpTickSendsTheChosenLevelAndEpisode) {
    for (const bool warp : {true, false}) {
        Started s;
        app::BRENVAMain& main = app::mainWindow(s.f.program());
        main.showPage(app::BRENVAMain::LaunchPageIndex);
        ASSERT_TRUE(testsupport::showActive(main));
        testsupport::clickTab(*s.lp().SSTab2, s.lp().singlePlayerTab);
        if (s.lp().chkBoxWarp->isChecked() != warp)
            // On the box itself: a wide check box takes clicks only on its box and caption.
            QTest::mouseClick(s.lp().chkBoxWarp, Qt::LeftButton, {},
                              QPoint(4, s.lp().chkBoxWarp->height() / 2));
        ASSERT_EQ(s.lp().chkBoxWarp->isChecked(), warp);
        // The entries count from 0 and the options from 1: entry 1 of the episodes gives /V2, and
        // entry 2 of the levels gives /L3. The episode is chosen first, because the names of the
        // levels depend on it.
        testsupport::chooseEntry(*s.lp().cmbEpisodesp, warpEpisodeNames()[1]);
        testsupport::chooseEntry(*s.lp().cmbLevelsp, warpLevelNames(1)[2]);

        QTest::mouseClick(s.lp().cmdButtonSPDefault, Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !s.f.starter.requests.isEmpty(); }));
        const QString line = s.f.starter.requests[0].commandLine;
        EXPECT_EQ(line.contains(" /L3 /V2 "), warp) << line.toStdString();
        // Looks for /L alone as well, so an unticked box must leave the level out altogether and
        // not merely send another number.
        EXPECT_EQ(line.contains("/L"), warp) << line.toStdString();
        QTest::mouseClick(s.run->Command1, Qt::LeftButton);
    }
}
