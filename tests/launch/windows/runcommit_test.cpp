/*
 * Drives DukeMatch launches, by the launch page's button or straight through the run window's
 * activation, and checks the files left in the game folder, the recorded start requests and the
 * boxes shown. A shared fixture starts the program with a network game for four, keeps the
 * untouched COMMIT.DAT for comparison and records the progress bar. The tests follow both roads,
 * the plain launch and the one with settings and add-ons, through preparation, start, and Ok or
 * the close command. A box that a test provokes has to be announced to the fixture before the
 * launch.
 */
#include "app/BRENVAMain.h"
#include "app/shell.h"
#include "launch/launch_state.h"
#include "launch/windows/LaunchPage.h"
#include "launch/windows/Networkfrm.h"
#include "launch/windows/runcommit.h"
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

struct DukeMatch {
    DukeMatch() {
        // Both files are written before startUp, so they are there when the program fills its
        // lists. ZZSP.RTS gives the single-player list a choice that differs from the DukeMatch
        // one.
        f.root.write("maps/DM1.MAP", "map");
        f.root.write("data/demo/rts/ZZSP.RTS", "single-player rts");
        f.startUp();
        originalCommit = read(f.gameFile("COMMIT.DAT"));
        demo = read(f.gameFile("demos/ROOFTOP.DMO"));
        // The DukeMatch RTS list's first file, the single-player list's last one.
        pick(lp().FileListRTSdm, 0);
        pick(lp().filelistRTSsp, lp().filelistRTSsp->ListCount() - 1);
        Networkfrm& n = net();
        n.NetworkConnect->setChecked(true);
        // The list begins at 2 players, so index 2 is 4 players and index 5, used further down, is
        // 7.
        n.networknumplay->setCurrentIndex(2); // "4 "
        state().flags.DemosReady = false;
        run = &f.program().window<launch::runcommit>();
        // Attached before the launch so that no step is missed. valueChanged comes only when the
        // value really changes, so a step that repeats a value leaves no entry.
        progress = std::make_unique<QSignalSpy>(run->ProgressBar1, &QProgressBar::valueChanged);
    }
    LaunchPage& lp() { return f.program().part<launch::LaunchPage>(); }
    Networkfrm& net() { return f.program().window<launch::Networkfrm>(); }
    LaunchState& state() { return f.program().share<launch::LaunchState>(); }
    // An unreadable file gives the text "(missing)", which shows up in a failed comparison and
    // cannot be taken for an empty file.
    static QByteArray read(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
    }
    // Stands in for a user's click: the index is set first, so a handler of the MouseUp emitted
    // after it finds the new choice.
    static void pick(platform::FileListBox* list, int index) {
        list->setListIndex(index);
        emit list->MouseUp(Qt::LeftButton, QPoint());
    }
    QList<int> progressValues() const {
        QList<int> values;
        for (const QList<QVariant>& call : *progress)
            values << call.at(0).toInt();
        return values;
    }
    // The game folder's COMMIT.DAT as shipped with whole lines swapped.
    QByteArray commitWith(const QList<std::pair<QByteArray, QByteArray>>& changes) const {
        // Works on a copy and matches a line together with the line ends on both sides, so
        // NUMPLAYERS = 2 cannot hit the start of NUMPLAYERS = 20. The very first line of the file
        // therefore cannot be swapped. A line that is not found fails the test, because replace
        // would silently leave the text as it is.
        QByteArray text = originalCommit;
        for (const auto& [from, to] : changes) {
            EXPECT_TRUE(text.contains("\r\n" + from + "\r\n")) << from.toStdString();
            text.replace("\r\n" + from + "\r\n", "\r\n" + to + "\r\n");
        }
        return text;
    }

    // Stays the first member: members are destroyed in reverse, so the spy goes before the program
    // whose window it watches.
    ProgramFixture f;
    runcommit* run = nullptr;
    std::unique_ptr<QSignalSpy> progress;
    QByteArray originalCommit;
    QByteArray demo;
};

} // namespace

// A network game for four on the demo folder, started from the DukeMatch panel.
TEST(Runcommit, PlainLaunchFromTheDukeMatchPanel) {
    DukeMatch d;
    d.lp().Check5->setChecked(true);
    d.pick(d.lp().FileListMAPdm, 0);
    ASSERT_EQ(d.lp().FileListMAPdm->FileName(), "DM1.MAP");
    d.pick(d.lp().FilelistCONcgpdm, d.lp().FilelistCONcgpdm->ListCount() - 1);
    ASSERT_EQ(d.lp().FilelistCONcgpdm->FileName(), "DEMO.CGP");
    ASSERT_TRUE(d.lp().chkboxloadconcgpdm->isChecked());
    // The click shows the window and returns; the launch follows when the window is activated.
    // That is why visibility and the modal state are checked first and the start request is waited
    // for.
    d.lp().Command3->click();
    EXPECT_TRUE(d.state().DMPlainLaunch);
    EXPECT_TRUE(d.run->isVisible());
    EXPECT_TRUE(d.run->isModal());
    EXPECT_EQ(d.run->windowTitle(), "Running Commit");

    // The result of the wait can be dropped, since after a timeout the size check below fails and
    // reports the count.
    static_cast<void>(QTest::qWaitFor([&] { return !d.f.starter.requests.isEmpty(); }, 5000));
    ASSERT_EQ(d.f.starter.requests.size(), 1);
    const platform::LaunchRequest& r = d.f.starter.requests[0];
    EXPECT_EQ(r.launcherFile, d.f.program().core().PifsPath + "/dmvdos.Pif");
    // Both spaces in the middle belong to the expected text: the map argument ends with one and
    // the /X argument begins with one. The script is named as it lies in the game folder, without
    // a path.
    EXPECT_EQ(r.commandLine, "-MAP " + d.f.mapFolder() + "/DM1.MAP  /XDEMOgame.con");
    EXPECT_EQ(QDir::currentPath(), d.f.gameFolder());
    EXPECT_EQ(d.read(d.f.gameFile("DEMOgame.con")),
              d.read(d.f.dataFolder() + "/demo/con/DEMOGAME.CON"))
        << "the chosen CON group is installed";

    // The whole file is compared, so a change to any other line fails too. The network connection
    // turns COMMTYPE from 1 to 3, and the chosen entry turns the players from 2 to 4.
    EXPECT_EQ(
        d.read(d.f.gameFile("COMMIT.DAT")),
        d.commitWith({{"COMMTYPE = 1", "COMMTYPE = 3"}, {"NUMPLAYERS = 2", "NUMPLAYERS = 4"}}));
    const QByteArray cfg = d.read(d.f.gameFile("DUKE3D.CFG"));
    EXPECT_TRUE(cfg.contains("DEMO.RTS")) << "the DukeMatch RTS choice";
    EXPECT_FALSE(cfg.contains("ZZSP.RTS"));

    // This is the exact record and not only the order, so adding or dropping a step of the plain
    // road changes it.
    EXPECT_EQ(d.progressValues(), QList<int>({25, 45, 65, 85, 100}));
    EXPECT_EQ(d.run->Label1->text(), "Finished Running Duke Nukem 3D");
    EXPECT_TRUE(d.run->ProgressBar1->isHidden());
    EXPECT_FALSE(d.run->Command1->isHidden());
    EXPECT_FALSE(d.state().flags.DemosReady) << "a DukeMatch launch installs no demos";
    EXPECT_EQ(d.read(d.f.gameFile("demos/ROOFTOP.DMO")), d.demo);
    EXPECT_FALSE(QFile::exists(d.f.gameFile("demo1.dmo")));
    EXPECT_TRUE(d.f.prompts.shown().isEmpty());
    d.run->hide();
}

// Before DOSBox starts, the window says whether this computer hosts the network game or joins
// one, and on which port, as the launcher file sets up DOSBox's IPX; other games say nothing.
TEST(Runcommit, SaysWhetherItHostsOrJoinsBeforeStarting) {
    struct Case {
        QByteArray ipx;
        bool network;
        QStringList said; // empty: no such words shown
    };
    // The third case keeps the Host lines in the launcher file but plays over a serial connection,
    // so its silence shows that the kind of connection decides and not the file alone.
    const Case cases[] = {
        {"IPX=Host\nIPXPort=19900", true, {"hosts", "19900"}},
        {"IPX=192.168.1.20\nIPXPort=21300", true, {"joins", "192.168.1.20", "21300"}},
        {"IPX=Host\nIPXPort=19900", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ipx.toStdString() + (c.network ? " network" : " serial"));
        DukeMatch d;
        // The launch asks for dmvdos.Pif while this path says dmvdos.PIF, so it goes through
        // resolve before QFile opens it; that matters where file names are case-sensitive.
        const QString pif = platform::dosfs::resolve(d.f.program().core().PifsPath + "/dmvdos.PIF");
        QByteArray launcher = DukeMatch::read(pif);
        // replace does nothing when the text is not found, so without this check a different
        // launcher file would let the cases run on unchanged settings.
        ASSERT_TRUE(launcher.contains("IPX=Host\nIPXPort=19900")) << launcher.toStdString();
        launcher.replace("IPX=Host\nIPXPort=19900", c.ipx);
        QFile file(pif);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(launcher);
        file.close();
        // Each serial box gets its first entry, because a connection field that cannot be read
        // stops the launch before the start this test waits for.
        if (!c.network) {
            d.net().SerialConnect->setChecked(true);
            d.net().SerialCOM->setCurrentIndex(0);
            d.net().SerialIRQ->setCurrentIndex(0);
            d.net().SerialAddress->setCurrentIndex(0);
            d.net().SerialSpeed->setCurrentIndex(0);
        }
        // What the window shows as DOSBox is started.
        QStringList shown;
        // Set before the click and called as the start is requested, so shown holds the labels of
        // that moment. isVisible is false for a label in a hidden window, so only what the player
        // can see is collected.
        d.f.starter.onStart = [&] {
            for (QLabel* label : d.run->findChildren<QLabel*>())
                if (label->isVisible())
                    shown << label->text();
        };
        d.lp().Command3->click();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !d.f.starter.requests.isEmpty(); }));
        ASSERT_TRUE(d.f.prompts.shown().isEmpty()) << d.f.prompts.shown()[0].text.toStdString();
        const QString said = shown.join(" | ");
        if (c.said.isEmpty()) {
            EXPECT_FALSE(said.contains("hosts") || said.contains("joins")) << said.toStdString();
        } else {
            for (const QString& word : c.said)
                EXPECT_TRUE(said.contains(word)) << said.toStdString();
            // And it stays said while the game runs in its DOS box.
            QStringList after;
            for (QLabel* label : d.run->findChildren<QLabel*>())
                if (label->isVisible())
                    after << label->text();
            EXPECT_TRUE(after.join(" | ").contains(c.said[0])) << after.join(" | ").toStdString();
        }
        d.run->hide();
    }
}

TEST(Runcommit, LaunchWithSettingsAndAddons) {
    DukeMatch d;
    d.lp().modificationdm->setChecked(true);
    // Set to the opposite of what is expected, so the check after the click proves that the button
    // wrote it.
    d.state().DMPlainLaunch = true;
    d.lp().Command3->click();
    EXPECT_FALSE(d.state().DMPlainLaunch);

    static_cast<void>(QTest::qWaitFor([&] { return !d.f.starter.requests.isEmpty(); }, 5000));
    ASSERT_EQ(d.f.starter.requests.size(), 1);
    EXPECT_EQ(d.f.starter.requests[0].launcherFile, d.f.program().core().PifsPath + "/dmvdos.Pif");
    EXPECT_EQ(d.f.starter.requests[0].commandLine, "/XDN3DGAME.CON");

    EXPECT_TRUE(d.read(d.f.gameFile("COMMIT.DAT")).contains("\r\nNUMPLAYERS = 4\r\n"));
    EXPECT_TRUE(d.read(d.f.gameFile("DUKE3D.CFG")).contains("DEMO.RTS"));
    const core::TextBuffers& b = d.f.program().core().buffers;
    EXPECT_EQ(d.read(d.f.gameFile("DN3DUSER.CON")), b.UserBuffer.fileBytes());
    EXPECT_EQ(d.progressValues(), QList<int>({20, 30, 45, 55, 85, 100}));
    // The shared steps advance the single-player run window's display, which stays hidden.
    runduke* shared = d.f.program().existing<runduke>();
    // existing does not make a window, and the fixture made only the DukeMatch one, so a result
    // here means that the launch itself made it.
    ASSERT_NE(shared, nullptr);
    EXPECT_FALSE(shared->isVisible());
    EXPECT_EQ(shared->ProgressBar1->value(), 90);
    EXPECT_FALSE(d.state().flags.DemosReady);
    EXPECT_FALSE(d.run->Command1->isHidden());
    d.run->hide();
}

// MS-DOS mode ends the program right after starting COMMIT, keeping this run's settings.
TEST(Runcommit, MsDosModeSavesTheSettingsAndEnds) {
    for (const bool plain : {true, false}) {
        DukeMatch d;
        d.state().DMDOSVMode = false;
        d.state().DMPlainLaunch = plain;
        d.net().networknumplay->setCurrentIndex(5);
        d.net().ModemInit->setText("AT&F1");

        bool ended = false;
        // Form_Activate is called directly, so ProgramEnded comes straight up to this catch. Sent
        // through a click it would have to cross Qt's event handling, which does not support
        // exceptions passing through it.
        try {
            d.run->Form_Activate();
        } catch (const core::ProgramEnded&) {
            ended = true;
        }
        EXPECT_TRUE(ended) << plain;
        ASSERT_EQ(d.f.starter.requests.size(), 1) << plain;
        EXPECT_EQ(d.f.starter.requests[0].launcherFile,
                  d.f.program().core().PifsPath + "/dmrdos.Pif");
        EXPECT_EQ(d.run->Label1->text(), plain ? "Shutting Down GUI and Launching Commit"
                                               : "Shutting Down GUI and Lauching Commit");
        // The settings keep the index in the list, 5, while COMMIT.DAT gets the number of players,
        // 7.
        EXPECT_EQ(d.f.settings.get("NetworkSettings", "NumPlayers"), "5") << plain;
        EXPECT_EQ(d.f.settings.get("ModemSettings", "InitStr"), "AT&F1") << plain;
        EXPECT_TRUE(d.read(d.f.gameFile("COMMIT.DAT")).contains("\r\nNUMPLAYERS = 7\r\n"));
    }
}

TEST(Runcommit, OkReadsTheBuffersAgainAndLeavesThePlayersMusic) {
    DukeMatch d;
    d.state().DMPlainLaunch = true;
    d.run->showModal();
    d.run->Form_Activate();
    // The test puts this file there and not the launch, so Ok, which takes out the launch's own
    // music, has to leave it alone.
    d.f.root.write("game/SONG.MID", "there before the launch");
    core::TextBuffer& commit = d.f.program().core().buffers.commitdatbuffer;
    ASSERT_TRUE(commit.text().contains("COMMTYPE = 3"));
    commit.setText("edited");

    d.run->Command1_Click();

    EXPECT_EQ(d.read(d.f.gameFile("SONG.MID")), "there before the launch");
    EXPECT_EQ(commit.fileBytes(), d.read(d.f.gameFile("COMMIT.DAT")));
    EXPECT_FALSE(d.run->isVisible());
    EXPECT_EQ(d.f.program().existing<runcommit>(), d.run) << "kept after Ok";
    EXPECT_TRUE(d.f.prompts.shown().isEmpty()) << "no demo offered";
}

TEST(Runcommit, TheCloseCommandReadsTheBuffersAndMakesTheWindowAfresh) {
    DukeMatch d;
    d.run->showModal();
    d.run->Form_Activate();
    d.f.root.write("game/SONG.MID", "kept");
    d.f.program().core().buffers.commitdatbuffer.setText("edited");

    d.run->close();
    EXPECT_NE(d.f.program().core().buffers.commitdatbuffer.text(), "edited");
    EXPECT_TRUE(QFile::exists(d.f.gameFile("SONG.MID")));
    // Pending events are run before looking for the window, so a removal that close left to the
    // event loop has been done by then.
    QCoreApplication::processEvents();
    EXPECT_EQ(d.f.program().existing<runcommit>(), nullptr);
}

// A step that fails stops the launch with a box, and the program goes on.
TEST(Runcommit, AFailedStepStopsTheLaunch) {
    struct Case {
        const char* what;
        bool plain;
        bool dosBox;
        const char* commitDat; // "gone", "folder" or nullptr
        bool starterFails;
        QStringList says;
        bool unread = false; // the start found no COMMIT.DAT: its text was never read
    };
    const Case cases[] = {
        {"COMMIT.DAT missing", true, true, "gone", false, {"COMMIT.DAT", "missing"}},
        {"COMMIT.DAT not writable", false, true, "folder", false, {"COMMIT.DAT", "could not"}},
        {"launcher cannot start", true, false, nullptr, true, {"could not be started"}},
        {"COMMIT.DAT never read", false, true, nullptr, false, {"COMMIT.DAT", "missing"}, true},
    };
    for (const Case& c : cases) {
        DukeMatch d;
        // For "folder", a directory with something in it takes the file's name, so the launch
        // finds the name in use but cannot write a file there.
        if (c.commitDat) {
            QFile::remove(d.f.gameFile("COMMIT.DAT"));
            if (QByteArray(c.commitDat) == "folder")
                d.f.root.makeFolder("game/COMMIT.DAT/inside");
        }
        // The file stays on the disk and only the text in memory is emptied, so this case shows
        // that the launch goes by the buffer.
        if (c.unread)
            d.f.program().core().buffers.commitdatbuffer.clear();
        const QByteArray cfg = d.read(d.f.gameFile("DUKE3D.CFG"));
        d.f.starter.succeed = !c.starterFails;
        d.state().DMPlainLaunch = c.plain;
        d.state().DMDOSVMode = c.dosBox;
        // The stop box comes first in each case, so shown()[0] below is that box and not the
        // report on COMMIT.DAT.
        d.f.prompts.expectMessage("Launch stopped");
        if (c.commitDat) // the buffers are read again, and COMMIT.DAT is not there
            d.f.prompts.expectMessage("Game file missing");
        d.run->showModal();
        d.run->Form_Activate(); // does not end the program

        ASSERT_FALSE(d.f.prompts.shown().isEmpty()) << c.what;
        for (const QString& s : c.says)
            EXPECT_TRUE(d.f.prompts.shown()[0].text.contains(s))
                << c.what << ": " << s.toStdString();
        EXPECT_TRUE(d.f.prompts.allAnswered()) << c.what;
        // A start that fails is still recorded as a request, while a preparation step that fails
        // stops the launch before one is made.
        EXPECT_EQ(d.f.starter.requests.size(), c.starterFails ? 1 : 0) << c.what;
        if (c.commitDat && QByteArray(c.commitDat) == "gone") {
            EXPECT_FALSE(platform::dosfs::exists(d.f.gameFile("COMMIT.DAT")))
                << c.what << ": no COMMIT.DAT made from nothing";
        }
        if (c.unread) {
            EXPECT_EQ(d.read(d.f.gameFile("DUKE3D.CFG")), cfg) << c.what << ": stopped first";
        }
        EXPECT_FALSE(d.run->isVisible()) << c.what;
        QCoreApplication::processEvents();
        EXPECT_EQ(d.f.program().existing<runcommit>(), nullptr) << c.what;
    }
}

// Level maps and their music go into the game folder during preparation; a launch that
// stops after that takes them out again, as Ok does after a game.
TEST(RunWindows, ALaunchStoppedAfterItsCopiesLeavesNoLevelMapsOrMusic) {
    struct Case {
        const char* what;
        bool dukeMatch;
        bool starterFails;
    };
    const Case cases[] = {
        {"single player, launcher starts", false, false},
        {"single player, launcher cannot start", false, true},
        {"DukeMatch, launcher starts", true, false},
        {"DukeMatch, launcher cannot start", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DukeMatch d;
        d.f.root.write("maps/DM1.MID", "its music");
        // The first cell of the level list is level 1 of episode 1, so DM1.MAP has to arrive in
        // the game folder as E1L1.MAP.
        d.state().levelList.at(0, 0) = {"DM1.MAP", d.f.mapFolder() + "/DM1.MAP"};
        d.f.program().part<setupfile::GameSettingsTab>().MIDIusermap->setChecked(true);
        // Both launches use the DOS box, because in MS-DOS mode a DukeMatch launch ends the
        // program.
        d.state().SPDOSVMode = d.state().DMDOSVMode = true;
        d.f.starter.succeed = !c.starterFails;
        LaunchPage& lp = d.lp();
        (c.dukeMatch ? lp.plylistdm : lp.plylistsp)->setChecked(true);
        if (c.starterFails)
            d.f.prompts.expectMessage("Launch stopped");

        app::BRENVAMain& main = app::mainWindow(d.f.program());
        main.showPage(app::BRENVAMain::LaunchPageIndex);
        ASSERT_TRUE(testsupport::showActive(main));
        testsupport::clickTab(*lp.SSTab2, c.dukeMatch ? lp.dukeMatchTab : lp.singlePlayerTab);
        QTest::mouseClick(c.dukeMatch ? lp.Command3 : lp.cmdButtonSPDefault, Qt::LeftButton);
        // The cast gives both branches the common type RunWindow*, which the conditional operator
        // does not work out from two different derived pointers.
        RunWindow* run = c.dukeMatch ? static_cast<RunWindow*>(d.f.program().existing<runcommit>())
                                     : d.f.program().existing<runduke>();
        ASSERT_NE(run, nullptr);
        // The launch runs once the window is on the screen.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !d.f.starter.requests.isEmpty(); }));
        EXPECT_EQ(run->isVisible(), !c.starterFails);

        const QStringList music =
            platform::dosfs::list(d.f.gameFolder(), "*.mid", platform::dosfs::Entries::Files);
        EXPECT_EQ(QFile::exists(d.f.gameFile("E1L1.MAP")), !c.starterFails);
        EXPECT_EQ(music.isEmpty(), c.starterFails) << music.join(", ").toStdString();
        if (!c.starterFails) {
            QTest::mouseClick(run->Command1, Qt::LeftButton);
            EXPECT_FALSE(QFile::exists(d.f.gameFile("E1L1.MAP"))) << "Ok takes them out";
        }
    }
}

TEST(Runcommit, SetupNetworkingShowsTheConnectionWindow) {
    ProgramFixture f;
    f.startUp();
    Networkfrm& net = f.program().window<launch::Networkfrm>();
    ASSERT_FALSE(net.isVisible());
    f.program().part<launch::LaunchPage>().Command2->click();
    EXPECT_TRUE(net.isVisible());
    EXPECT_FALSE(net.isModal());
    net.Command3->click();
}

// A connection field COMMIT could not read stops the DukeMatch launch before DUKE3D.CFG or
// COMMIT.DAT is written, and the box names the field.
TEST(Runcommit, AConnectionFieldCommitCannotReadStopsTheLaunchFirst) {
    const struct {
        const char* what;
        // A pointer to member lets the table name a button before any window exists. The functions
        // in field do the same for the input widgets, whose types differ.
        QRadioButton* Networkfrm::*kind;
        int tab;
        QWidget* (*field)(Networkfrm&);
        const char* typed;
        const char* named;
    } cases[] = {
        {"socket number", &Networkfrm::NetworkConnect, 0,
         [](Networkfrm& n) -> QWidget* { return n.netsocketnum; }, "abc99999999999999",
         "Socket Number"},
        {"serial address", &Networkfrm::SerialConnect, 1,
         [](Networkfrm& n) -> QWidget* { return n.SerialAddress->lineEdit(); }, "hello world",
         "Serial Connection: Address HEX"},
        {"init string", &Networkfrm::ModemConnect, 2,
         [](Networkfrm& n) -> QWidget* { return n.ModemInit; }, "AT Z \"M0\"", "Init String"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DukeMatch d;
        const QByteArray cfg = d.read(d.f.gameFile("DUKE3D.CFG"));
        Networkfrm& net = d.net();
        d.f.program().part<launch::LaunchPage>().Command2->click();
        ASSERT_TRUE(testsupport::showActive(net));
        testsupport::clickTab(*net.DukeMatchtabs, net.DukeMatchtabs->widget(c.tab));
        QRadioButton* enabled = net.*c.kind;
        // Clicks 8 pixels from the left edge, on the button itself: a wide radio button ignores
        // clicks beyond its caption, where the default centre may lie.
        QTest::mouseClick(enabled, Qt::LeftButton, {}, QPoint(8, enabled->height() / 2));
        ASSERT_TRUE(enabled->isChecked());
        QWidget* field = c.field(net);
        QTest::mouseClick(field, Qt::LeftButton);
        // Selects the old content, so the typed keys replace it instead of being added to it.
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        testsupport::typeKeys(c.typed);
        QTest::mouseClick(net.Command3, Qt::LeftButton);
        ASSERT_FALSE(net.isVisible());

        d.f.prompts.expectMessage("Launch stopped");
        // Tab 0 takes the plain road, tabs 1 and 2 the one with settings and add-ons.
        d.state().DMPlainLaunch = c.tab == 0; // both roads
        d.run->showModal();
        d.run->Form_Activate();
        ASSERT_EQ(d.f.prompts.shown().size(), 1);
        EXPECT_TRUE(d.f.prompts.shown()[0].text.contains(c.named))
            << d.f.prompts.shown()[0].text.toStdString();
        EXPECT_TRUE(d.f.prompts.shown()[0].text.contains(c.typed));
        EXPECT_TRUE(d.f.starter.requests.isEmpty());
        // Both files must be unchanged byte for byte, which holds only while the fields are
        // checked ahead of the first write.
        EXPECT_EQ(d.read(d.f.gameFile("COMMIT.DAT")), d.originalCommit);
        EXPECT_EQ(d.read(d.f.gameFile("DUKE3D.CFG")), cfg);
    }
}
