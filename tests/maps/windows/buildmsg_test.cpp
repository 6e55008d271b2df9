/*
 * Follows a map through a round with the editor: LaunchBuild backs it up, copies it into the game
 * folder, requests the launch and shows the BUILDMsg window, whose Command1 saves the edit and
 * whose Command2 drops it. The fixture's starter only records requests, so the tests write the
 * game folder's file themselves where the editor would. Prompts are answered from a queue, which
 * has to be filled before the call that raises them. Most checks compare the three places a map
 * can be in: its own folder, the game folder and the Back folder.
 */
#include "app/BRENVAMain.h"
#include "app/shell.h"
#include "launch/launch_state.h"
#include "maps/windows/BUILDMsg.h"
#include "maps/windows/MapsPage.h"
#include "platform/dos_launch.h"
#include "platform/dosfs.h"
#include "support/gui/program_fixture.h"
#include "support/gui/window_driving.h"
#include "support/locked_folder.h"
#include "support/qt_printers.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

using maps::BUILDMsg;
using testsupport::ProgramFixture;
namespace dosfs = platform::dosfs;

namespace {

const QString kFinished = QStringLiteral(
    "BUILD has finished execution, Brennvale can now make sure your changes, if any, are "
    "properly recorded into your map directory.  See help for more information! ");

// A started program whose map folder holds ALPHA.MAP and NAME.MAP.
struct Started {
    // The maps are in place before the program starts. Tests rely on their rows in the list:
    // ALPHA.MAP is row 0 and NAME.MAP row 1.
    Started() {
        f.root.write("maps/ALPHA.MAP", "alpha");
        f.root.write("maps/NAME.MAP", "v1");
        f.startUp();
    }
    platform::FileListBox* mapList() { return f.program().part<maps::MapsPage>().FileListMap; }
    // Asked for at each call and not stored, because closing the window unloads it and a kept
    // reference would then dangle.
    BUILDMsg& window() { return f.program().window<maps::BUILDMsg>(); }
    QString back(const QString& name) { return dosfs::join(f.program().core().BackPath, name); }
    QString map(const QString& name) { return dosfs::join(f.mapFolder(), name); }
    // A file that cannot be read yields "(missing)", so a test can expect absence with the same
    // comparison as content.
    QByteArray read(const QString& path) { return dosfs::readFile(path).value_or("(missing)"); }

    ProgramFixture f;
};

} // namespace

TEST(BUILDMsg, EditsAMapInTheGameFolderAndKeepsOrDropsTheChanges) {
    struct Case {
        bool dosBox;
        bool save;
        const char* launcher;
    };
    // Two cases cover both launchers and both answers.
    for (const Case c : {Case{true, true, "sbvDOS.Pif"}, Case{false, false, "sbrDOS.Pif"}}) {
        Started s;
        // Set before the launch, which picks the launcher file by it.
        s.f.program().share<launch::LaunchState>().BDDOSVMode = c.dosBox;
        s.mapList()->setListIndex(0); // ALPHA.MAP on the Maps page; NAME.MAP from a chooser
        maps::LaunchBuild(s.f.program(), s.f.mapFolder(), "NAME.MAP");

        BUILDMsg& w = s.window();
        ASSERT_EQ(s.f.starter.requests.size(), 1);
        const platform::LaunchRequest& r = s.f.starter.requests[0];
        EXPECT_EQ(r.launcherFile, dosfs::join(s.f.program().core().PifsPath, c.launcher));
        // The editor gets the bare file name; the folder it works in travels separately in the
        // request.
        EXPECT_EQ(r.commandLine, "NAME.MAP");
        EXPECT_EQ(r.gameFolder, s.f.gameFolder());
        EXPECT_EQ(s.read(s.f.gameFile("NAME.MAP")), "v1");
        EXPECT_EQ(s.read(s.back("NAME.MAP")), "v1");
        EXPECT_EQ(w.Label1->text(), kFinished);
        EXPECT_LE(w.Label1->heightForWidth(w.Label1->width()), w.Label1->height())
            << "the message shows whole";
        EXPECT_FALSE(w.Command1->isHidden() || w.Command2->isHidden());
        // The window remembers row 0, the page's selection, although the edited map is the one in
        // row 1.
        EXPECT_EQ(w.CurrentMapListIndex, 0);

        dosfs::writeFile(s.f.gameFile("NAME.MAP"), "v2"); // what the editor saved
        if (c.save)
            w.Command1->click();
        else
            w.Command2->click();
        EXPECT_EQ(s.read(s.map("NAME.MAP")), c.save ? "v2" : "v1");
        EXPECT_FALSE(dosfs::exists(s.f.gameFile("NAME.MAP")));
        EXPECT_EQ(s.read(s.back("NAME.MAP")), "v1");
        EXPECT_TRUE(w.isHidden());
        EXPECT_EQ(s.mapList()->ListIndex(), 0) << "the Maps page keeps its own selection";
        EXPECT_TRUE(s.f.prompts.shown().isEmpty());
    }
}

// A map of the player's with the edited map's name in the game folder is there as it was after
// the round trip, whichever way it ends; a new map's name that the game folder already holds is
// edited there and given back too.
TEST(BUILDMsg, ThePlayersSameNamedMapInTheGameFolderComesBack) {
    struct Case {
        const char* map;
        bool save;
    };
    for (const Case c : {Case{"NAME.MAP", true}, Case{"NAME.MAP", false}, Case{"NEW.MAP", true},
                         Case{"NEW.MAP", false}}) {
        SCOPED_TRACE(std::string(c.map) + (c.save ? " saved" : " not saved"));
        Started s;
        // The player's file is spelt in lower case, so it has to be recognised as the same DOS
        // name and later come back under its own spelling.
        const QString own = s.f.gameFile(QString::fromLatin1(c.map).toLower());
        dosfs::writeFile(own, "the player's own");
        maps::LaunchBuild(s.f.program(), s.f.mapFolder(), c.map);
        ASSERT_EQ(s.f.starter.requests.size(), 1);

        dosfs::writeFile(s.f.gameFile(c.map), "edited");
        if (c.save)
            s.window().Command1->click();
        else
            s.window().Command2->click();

        EXPECT_EQ(s.read(own), "the player's own");
        // Exactly one map is left, under the player's spelling: neither the working copy nor a
        // second file differing only in case stays behind.
        EXPECT_EQ(dosfs::list(s.f.gameFolder(), "*.MAP"), QStringList{QFileInfo(own).fileName()});
        if (c.save) {
            EXPECT_EQ(s.read(s.map(c.map)), "edited");
        }
        // The player's file is set aside and given back without a question, both at the launch and
        // at the answer.
        EXPECT_TRUE(s.f.prompts.shown().isEmpty());
    }
}

// Opened from the Maps page's map menu, the message shows its whole text, centred.
TEST(BUILDMsg, OpensCentredWithItsWholeMessage) {
    Started s;
    app::BRENVAMain& main = app::mainWindow(s.f.program());
    main.showPage(app::BRENVAMain::MapsPageIndex);
    ASSERT_TRUE(testsupport::showActive(main));
    platform::FileListBox* maps = s.mapList();
    testsupport::clickRow(maps, 1);
    ASSERT_EQ(maps->FileName(), "NAME.MAP");
    main.mapsPage().popupEditMap->trigger();

    BUILDMsg& w = s.window();
    // Sizes and positions are compared only once the window is really on the screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    ASSERT_EQ(w.Label1->text(), kFinished);
    EXPECT_GE(w.Label1->height(), w.Label1->heightForWidth(w.Label1->width()))
        << "the message is not cut";
    const QRect area = w.screen()->availableGeometry();
    // frameGeometry includes the title bar and borders, so it is the window as a whole that must
    // be centred, to within 4 pixels each way.
    const QPoint off = w.frameGeometry().center() - area.center();
    EXPECT_TRUE(qAbs(off.x()) <= 4 && qAbs(off.y()) <= 4) << off.x() << ", " << off.y();
    w.Command2->click();
}

TEST(BUILDMsg, ANewMapSavedByTheEditorJoinsTheListSelected) {
    Started s;
    // Nothing is selected at first, so the selection checked at the end can only come from saving
    // the new map.
    ASSERT_EQ(s.mapList()->ListIndex(), -1);
    maps::LaunchBuild(s.f.program(), s.f.mapFolder(), "NEW.MAP");
    // A map that does not exist yet has no original to back up.
    EXPECT_FALSE(dosfs::exists(s.back("NEW.MAP")));
    ASSERT_EQ(s.f.starter.requests.size(), 1);

    dosfs::writeFile(s.f.gameFile("NEW.MAP"), "new");
    s.window().Command1_Click();
    EXPECT_EQ(s.read(s.map("NEW.MAP")), "new");
    EXPECT_EQ(s.mapList()->FileName(), "NEW.MAP");
}

TEST(BUILDMsg, ANameDosCannotOpenStartsNothing) {
    Started s;
    // The base has 11 letters where a DOS name allows 8. The refusal comes before anything is
    // copied or started, which the checks on the game folder and the starter show.
    s.f.root.write("maps/LONGMAPNAME.MAP", "long");
    s.f.prompts.expectMessage("BUILD Message");
    maps::LaunchBuild(s.f.program(), s.f.mapFolder(), "LONGMAPNAME.MAP");
    ASSERT_TRUE(s.f.prompts.allAnswered());
    EXPECT_TRUE(s.f.prompts.shown()[0].text.contains("LONGMAPNAME.MAP"));
    EXPECT_TRUE(s.f.starter.requests.isEmpty());
    EXPECT_FALSE(dosfs::exists(s.f.gameFile("LONGMAPNAME.MAP")));
    EXPECT_TRUE(s.window().isHidden());
}

TEST(BUILDMsg, AnEditorThatCannotStartOffersOnlyToDropTheCopy) {
    Started s;
    // The start fails when the map has already been copied to the game folder, so the window is
    // still needed to remove that copy.
    s.f.starter.succeed = false;
    s.f.prompts.expectMessage("BUILD Message");
    maps::LaunchBuild(s.f.program(), s.f.mapFolder(), "NAME.MAP");
    ASSERT_TRUE(s.f.prompts.allAnswered());
    EXPECT_TRUE(s.f.prompts.shown()[0].text.contains(s.f.starter.failure));
    BUILDMsg& w = s.window();
    // No editor ran, so there is no change to save and only Command2 is offered.
    EXPECT_TRUE(w.Command1->isHidden());
    EXPECT_FALSE(w.Command2->isHidden());
    EXPECT_NE(w.Label1->text(), kFinished);

    w.Command2_Click();
    EXPECT_FALSE(dosfs::exists(s.f.gameFile("NAME.MAP")));
    EXPECT_EQ(s.read(s.map("NAME.MAP")), "v1");
}

// The game folder's copy cannot be deleted after Save or Do not save: the box says so.
TEST(BUILDMsg, ACopyLeftInTheGameFolderIsReported) {
    for (const bool save : {true, false}) {
        Started s;
        maps::LaunchBuild(s.f.program(), s.f.mapFolder(), "NAME.MAP");
        dosfs::writeFile(s.f.gameFile("NAME.MAP"), "v2");
        s.f.prompts.expectMessage("BUILD Message");
        {
            // The lock lasts for the click alone. Deleting a file needs write permission on its
            // folder, while reading it does not: Save still brings v2 home and only the removal
            // fails.
            const testsupport::LockedFolder locked(s.f.gameFolder());
            (save ? s.window().Command1 : s.window().Command2)->click();
        }
        ASSERT_TRUE(s.f.prompts.allAnswered()) << save;
        const QString said = s.f.prompts.shown()[0].text;
        EXPECT_TRUE(said.contains(s.f.gameFile("NAME.MAP"))) << said.toStdString();
        EXPECT_TRUE(said.contains("Permission denied")) << said.toStdString();
        EXPECT_EQ(s.read(s.map("NAME.MAP")), save ? "v2" : "v1");
    }
}

TEST(BUILDMsg, ClosedThroughItsTitleBarItTouchesNoFile) {
    Started s;
    maps::LaunchBuild(s.f.program(), s.f.mapFolder(), "NAME.MAP");
    dosfs::writeFile(s.f.gameFile("NAME.MAP"), "v2");
    // A QPointer becomes null by itself when the window is deleted, which a plain reference could
    // not tell.
    QPointer<BUILDMsg> w = &s.window();
    w->close();
    QCoreApplication::processEvents();
    EXPECT_TRUE(w.isNull()) << "the window is unloaded";
    EXPECT_EQ(s.read(s.f.gameFile("NAME.MAP")), "v2");
    EXPECT_EQ(s.read(s.map("NAME.MAP")), "v1");

    // The next round asks, and keeps that unsaved work in the Back folder before replacing it.
    s.f.prompts.expectMessage("BUILD Message", platform::Answer::Yes);
    maps::LaunchBuild(s.f.program(), s.f.mapFolder(), "NAME.MAP");
    ASSERT_TRUE(s.f.prompts.allAnswered());
    EXPECT_EQ(s.read(s.f.gameFile("NAME.MAP")), "v1");
    EXPECT_EQ(s.read(s.back("NAME.MAP")), "v1");
    // The number after NAME.MAP is left open: it is enough that one of the extra backups holds the
    // unsaved work.
    QByteArrayList kept;
    for (const QString& name : dosfs::list(s.f.program().core().BackPath, "NAME.MAP.*"))
        kept << s.read(s.back(name));
    EXPECT_TRUE(kept.contains("v2"));
}

// With a read-only map folder the edited map stays in the game folder after "Save Changes".
// The next round on that map asks before replacing it, and keeps it in the Back folder; "No"
// starts nothing and leaves it. The backup of the original stays the original.
TEST(BUILDMsg, AnEditThatCouldNotBeSavedIsNeverReplacedUnasked) {
    for (const bool goOn : {true, false}) {
        SCOPED_TRACE(goOn ? "go on" : "stop");
        Started s;
        app::BRENVAMain& main = app::mainWindow(s.f.program());
        main.showPage(app::BRENVAMain::MapsPageIndex);
        ASSERT_TRUE(testsupport::showActive(main));
        testsupport::clickRow(s.mapList(), 1);
        ASSERT_EQ(s.mapList()->FileName(), "NAME.MAP");
        // Locked until the end of the pass. The launch only reads from the map folder and so still
        // works; it is the copy home that fails.
        const testsupport::LockedFolder locked(s.f.mapFolder());
        QTest::mouseClick(main.mapsPage().Command1, Qt::LeftButton);
        BUILDMsg& w = s.window();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        dosfs::writeFile(s.f.gameFile("NAME.MAP"), "edited");
        // Two messages in this order: the copy step reports its failure, then the window says
        // where the edited map remains.
        s.f.prompts.expectMessage("File Not Copied").expectMessage("BUILD Message");
        QTest::mouseClick(w.Command1, Qt::LeftButton);
        ASSERT_TRUE(s.f.prompts.allAnswered());
        EXPECT_TRUE(s.f.prompts.shown().at(1).text.contains("stays in the game folder"));
        ASSERT_EQ(s.read(s.f.gameFile("NAME.MAP")), "edited");

        s.f.prompts.expectMessage("BUILD Message",
                                  goOn ? platform::Answer::Yes : platform::Answer::No);
        QTest::mouseClick(main.mapsPage().Command1, Qt::LeftButton);
        ASSERT_TRUE(s.f.prompts.allAnswered());
        // The list of shown prompts keeps growing, so after the two from saving, this question is
        // at index 2. It names the backup the edit would go to, NAME.MAP.1, as NAME.MAP holds the
        // original.
        const QString asked = s.f.prompts.shown().at(2).text;
        EXPECT_TRUE(asked.contains(s.back("NAME.MAP.1"))) << asked.toStdString();
        EXPECT_EQ(s.f.starter.requests.size(), goOn ? 2 : 1);
        EXPECT_EQ(s.read(s.f.gameFile("NAME.MAP")), goOn ? "v1" : "edited");
        EXPECT_EQ(s.read(s.back("NAME.MAP")), "v1");
        // After "No" nothing is added to the Back folder, because the edit still lies in the game
        // folder.
        EXPECT_EQ(s.read(s.back("NAME.MAP.1")), goOn ? "edited" : "(missing)");
        if (goOn)
            w.Command2->click();
    }
}

// The Maps page's buttons reach the window: the selected map, and a new map named by the user.
TEST(BUILDMsg, TheMapsPageStartsTheEditorOnTheSelectedOrANewMap) {
    Started s;
    maps::MapsPage& page = s.f.program().part<maps::MapsPage>();
    page.FileListMap->setListIndex(1);
    page.Command1->click();
    ASSERT_EQ(s.f.starter.requests.size(), 1);
    EXPECT_EQ(s.f.starter.requests[0].commandLine, "NAME.MAP");
    // A selected map is edited from the folder the page shows; a new one, below, belongs to the
    // program's MapPath.
    EXPECT_EQ(s.window().sourcepath, s.f.mapFolder());
    // Ends the first round, so that the second starts without a leftover copy.
    s.window().Command2_Click();

    // The name is typed without an extension and reaches the editor as mymap.MAP.
    s.f.prompts.expectInput(QStringLiteral("mymap"));
    page.Command25->click();
    ASSERT_EQ(s.f.starter.requests.size(), 2);
    EXPECT_EQ(s.f.starter.requests[1].commandLine, "mymap.MAP");
    EXPECT_EQ(s.window().sourcepath, s.f.program().core().paths.MapPath);
    EXPECT_TRUE(s.f.prompts.allAnswered());
}

// The shipped launchers run the demo game folder's stand-in editor with the map's name.
TEST(BUILDMsg, TheShippedLaunchersRunTheEditorOfTheGameFolder) {
    // startUp is not called: the launcher files are parsed and turned into a command without
    // running anything.
    ProgramFixture f;
    for (const bool fullScreen : {false, true}) {
        const QString file =
            dosfs::join(f.programFolder(), fullScreen ? "Pifs/sbrDOS.PIF" : "Pifs/sbvDOS.PIF");
        QString error;
        const auto launcher =
            platform::doslaunch::parseLauncher(*dosfs::readFile(file), file, &error);
        ASSERT_TRUE(launcher) << error.toStdString();
        EXPECT_EQ(launcher->fullScreen, fullScreen);
        const auto command =
            platform::doslaunch::buildDosCommand(*launcher, f.gameFolder(), "NAME.MAP", &error);
        ASSERT_TRUE(command) << error.toStdString();
        EXPECT_EQ(command->program, "BUILD.COM");
        // The tail begins with a blank, as DOS passes everything after the program's name,
        // separator included.
        EXPECT_EQ(command->tail, " NAME.MAP");
    }
}
