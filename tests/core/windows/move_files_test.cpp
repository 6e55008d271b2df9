/*
 * Drives the move dialog through a real program fixture with files on disk, then compares what the
 * source and target folders hold afterwards. A test either fills the dialog's path and name fields
 * and calls its handlers, goes through showFor, or triggers a menu action of the launch page.
 * Answers to prompts are queued before the click that raises them, because the dialog asks while
 * the click is still being handled. The outcome is read from three places: the folder listings,
 * the file contents and the prompts that were shown.
 */
#include "app/BRENVAMain.h"
#include "core/windows/BrenvaMovefrm.h"
#include "launch/windows/LaunchPage.h"
#include "platform/dosfs.h"
#include "support/gui/program_fixture.h"
#include "support/gui/window_driving.h"
#include "support/locked_folder.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <gtest/gtest.h>
#include <optional>

using core::BrenvaMovefrm;
using testsupport::ProgramFixture;

namespace {

// The expected lists are compared in order, so they must follow the listing, which sorts without
// regard to case: MAP1.MAP, map1.mid, MAP1.TXT.
QStringList entries(const QString& folder) {
    QStringList names =
        platform::dosfs::list(folder, "*", platform::dosfs::Entries::FilesAndFolders);
    // A .keep entry is a placeholder and must not count as a file that was moved or left behind.
    names.removeAll(".keep");
    return names;
}

} // namespace

// Namesakes share the whole base name in whatever case: map1.mid goes along with MAP1.MAP, while
// MAP10.MAP stays although its name begins with MAP1.
TEST(MoveFiles, AMapMovesWithItsNamesakesOnly) {
    ProgramFixture f;
    for (const char* name : {"MAP1.MAP", "MAP1.TXT", "map1.mid", "MAP1.00A", "MAP10.MAP"})
        f.root.write(QStringLiteral("maps/") + name, name);
    f.root.makeFolder("target");
    f.startUp();
    launch::LaunchPage& lp = f.program().part<launch::LaunchPage>();
    // The map is selected before the move so that the emptied text box at the end proves the
    // launch page noticed the map was gone.
    lp.FileListMAPsp[0]->setListIndex(0);
    lp.ShowSelectedMapSP(0);
    ASSERT_EQ(lp.TextUserMap->text(), "MAP1.MAP");

    BrenvaMovefrm& move = f.program().window<core::BrenvaMovefrm>();
    // The fields are set by hand here, so Form_Activate has to follow them: it copies topath into
    // the dialog's own boxes.
    move.frompath = f.mapFolder();
    move.topath = f.root.file("target");
    move.fromfilename = "MAP1.MAP";
    move.tofilename = "MAP1.MAP";
    move.Form_Activate();
    EXPECT_EQ(move.Text1->text(), f.root.file("target"));
    move.Command3_Click();

    EXPECT_EQ(entries(f.root.file("target")),
              (QStringList{"MAP1.00A", "MAP1.MAP", "map1.mid", "MAP1.TXT"}));
    EXPECT_EQ(entries(f.mapFolder()), QStringList{"MAP10.MAP"});
    // Each file was written with its own name as content, so reading it back shows that the right
    // bytes arrived under the right name.
    EXPECT_EQ(f.root.read("target/map1.mid"), "map1.mid");
    EXPECT_FALSE(move.isVisible());
    EXPECT_EQ(lp.TextUserMap->text(), "") << "the lists were refreshed";
    EXPECT_FALSE(lp.chkboxUserMap->isChecked());
}

TEST(MoveFiles, TheSameFolderOrCancelMovesNothing) {
    ProgramFixture f;
    f.root.write("maps/A.MAP", "a");
    f.root.write("maps/A.TXT", "t");
    BrenvaMovefrm& move = f.program().window<core::BrenvaMovefrm>();
    move.frompath = f.mapFolder();
    // The target differs from the source folder "maps" in case alone and still counts as the same
    // folder, so the files must survive with their contents.
    move.topath = f.root.file("MAPS");
    move.fromfilename = "A.MAP";
    move.movefiles();
    EXPECT_EQ(entries(f.mapFolder()), (QStringList{"A.MAP", "A.TXT"}));
    EXPECT_EQ(f.root.read("maps/A.MAP"), "a");

    // A new folder, then Cancel: the folder stays, nothing moves.
    move.topath = f.root.path();
    // Activating again makes the dialog take up the changed topath; the new folder is then made
    // below it.
    move.Form_Activate();
    f.prompts.expectInput(QString("fresh"));
    move.Command1_Click();
    EXPECT_EQ(move.Dir1->Path(), f.root.file("fresh"));
    EXPECT_EQ(move.Text1->text(), f.root.file("fresh"));
    move.Command2_Click();
    // The folder is created as soon as its name is entered, so Cancel does not take it back.
    EXPECT_TRUE(QFileInfo(f.root.file("fresh")).isDir());
    EXPECT_EQ(entries(f.mapFolder()), (QStringList{"A.MAP", "A.TXT"}));
}

// Tries a null answer, a name that is already taken and a name with a slash, then a good one, to
// show that a failure leaves the dialog usable.
TEST(MoveFiles, ANewFolderThatCannotBeMadeIsReported) {
    ProgramFixture f;
    f.root.makeFolder("here/taken");
    BrenvaMovefrm& move = f.program().window<core::BrenvaMovefrm>();
    move.topath = f.root.file("here");
    move.Form_Activate();

    // A null answer ends the request quietly: no message is queued for it, unlike the two refused
    // names below.
    f.prompts.expectInput(QString());
    move.Command1_Click();
    f.prompts.expectInput(QString("taken")).expectMessage("Directory Name");
    move.Command1_Click();
    f.prompts.expectInput(QString("a/b")).expectMessage("Directory Name");
    move.Command1_Click();
    // One input, then two pairs of input and message, make five prompts. Index 2 is therefore the
    // message about "taken".
    ASSERT_EQ(f.prompts.shown().size(), 5);
    EXPECT_TRUE(f.prompts.shown()[2].text.contains("\"taken\" could not be created"));
    // The refused "a/b" must not leave a half-made folder "a" behind.
    EXPECT_EQ(entries(f.root.file("here")), QStringList{"taken"});
    EXPECT_EQ(move.Dir1->Path(), f.root.file("here")) << "the dialog goes on where it was";

    f.prompts.expectInput(QString("new one"));
    move.Command1_Click();
    EXPECT_EQ(move.Dir1->Path(), f.root.file("here/new one"));
}

TEST(MoveFiles, ConGroupsAndRtsFilesMoveFromTheirMenus) {
    ProgramFixture f;
    const QString con = f.dataFolder() + "/demo/con";
    // ZAPPER.CGP begins with the group's name but belongs to another group, so it has to stay when
    // ZAP moves.
    for (const char* name : {"ZAP.CGP", "ZAPgame.con", "ZAPuser.con", "ZAPdefs.con", "ZAPxtra.con",
                             "ZAP/SOUND.VOC", "ZAPPER.CGP"})
        f.root.write(QStringLiteral("data/demo/con/") + name, name);
    f.root.makeFolder("elsewhere");
    f.startUp();
    launch::LaunchPage& lp = f.program().part<launch::LaunchPage>();
    // Replaced by an opener that shows nothing, since the test triggers the menu actions itself.
    lp.openMenu = [](QMenu&, const QPoint&) {};

    // ZAP.CGP comes first or second in the list, depending on whether DEMO.CGP is listed before
    // it. The assertion below confirms the choice.
    lp.FilelistCONcgpdm->setListIndex(lp.FilelistCONcgpdm->List(0) == "ZAP.CGP" ? 0 : 1);
    ASSERT_EQ(lp.FilelistCONcgpdm->FileName(), "ZAP.CGP");
    lp.popupmovecondm->trigger();
    BrenvaMovefrm& move = f.program().window<core::BrenvaMovefrm>();
    EXPECT_TRUE(move.isVisible());
    EXPECT_EQ(move.windowTitle(), "Move - ZAP.CGP");
    EXPECT_EQ(move.Dir1->Path(), con) << "opens at the CON folder";
    // The target is picked in the folder list this time, so the move must follow that list and not
    // the folder it opened with.
    move.Dir1->setPath(f.root.file("elsewhere"));
    move.Command3_Click();
    EXPECT_EQ(entries(f.root.file("elsewhere")),
              (QStringList{"ZAP", "ZAP.CGP", "ZAPdefs.con", "ZAPgame.con", "ZAPuser.con",
                           "ZAPxtra.con"}));
    EXPECT_EQ(f.root.read("elsewhere/ZAP/SOUND.VOC"), "ZAP/SOUND.VOC");
    EXPECT_EQ(entries(con), (QStringList{"DEMO.CGP", "DEMODEFS.CON", "DEMOGAME.CON", "DEMOUSER.CON",
                                         "DEMOXTRA.CON", "ZAPPER.CGP"}))
        << "the demo group stays";

    lp.FileListRTSdm->setListIndex(0);
    lp.popupMoveRTSdm->trigger();
    // The same dialog window serves both menus. Its title and paths must now be those of the RTS
    // file, and the extra files and folder of the CON group must be gone, or they would be moved
    // along.
    EXPECT_EQ(move.windowTitle(), "Move - DEMO.RTS");
    EXPECT_EQ(move.frompath, f.program().core().paths.RTSPath);
    EXPECT_EQ(move.topath, f.program().core().paths.RTSPath);
    EXPECT_TRUE(move.alsoMove.isEmpty() && move.alsoMoveFolder.isEmpty());
    move.Command2_Click();
}

// Something of the same name in the way stops the move: the dialog says what stayed behind.
TEST(MoveFiles, WhatWasNotMovedIsReported) {
    // In the first case a file named ZAP blocks the attachment folder, yet ZAP.CGP and ZAPgame.con
    // move. In the second a folder named MAP1.MAP stops the map, and MAP1.TXT stays with it. The
    // last two refuse deletes: in the whole source folder, or just in ZIP, where ZIP.CGP still
    // moves.
    const struct {
        const char* file;
        QStringList from;     // besides the file itself
        const char* inTheWay; // a folder (ending in /) or a file in the target
        QStringList alsoMove;
        QString alsoMoveFolder;
        QStringList stayed;      // left in the source folder
        const char* locked = ""; // a source folder that refuses deletes
        const char* why = "";
    } cases[] = {
        {"ZAP.CGP", {"ZAPgame.con", "ZAP/SOUND.VOC"}, "ZAP", {"ZAPgame.con"}, "ZAP", {"ZAP"}},
        {"MAP1.MAP", {"MAP1.TXT"}, "MAP1.MAP/", {}, "", {"MAP1.MAP", "MAP1.TXT"}},
        {"RUN.RTS", {}, "", {}, "", {"RUN.RTS"}, "from", "Permission denied"},
        {"ZIP.CGP", {"ZIP/SOUND.VOC"}, "", {}, "ZIP", {"ZIP"}, "from/ZIP", "Permission denied"},
    };
    for (const auto& c : cases) {
        ProgramFixture f;
        const QString file = QString::fromLatin1(c.file);
        f.root.write("from/" + file, "x");
        for (const QString& name : c.from)
            f.root.write("from/" + name, "x");
        const QString inTheWay = QString::fromLatin1(c.inTheWay);
        // The trailing slash decides what blocks the move: "MAP1.MAP/" makes a folder, "ZAP"
        // writes a file. With neither, the target is still made, because it has to exist.
        if (inTheWay.endsWith('/'))
            f.root.makeFolder("target/" + inTheWay);
        else if (!inTheWay.isEmpty())
            f.root.write("target/" + inTheWay, "in the way");
        else
            f.root.makeFolder("target");
        BrenvaMovefrm& move = f.program().window<core::BrenvaMovefrm>();
        move.showFor(f.root.file("from"), f.root.file("target"), file, c.alsoMove,
                     c.alsoMoveFolder);
        ASSERT_TRUE(testsupport::showActive(move));
        f.prompts.expectMessage("Move - " + file);
        {
            // The optional locks a folder just for the cases that name one, and the inner block
            // ends the lock before the source folder is looked at.
            std::optional<testsupport::LockedFolder> locked;
            if (*c.locked)
                locked.emplace(f.root.file(c.locked));
            QTest::mouseClick(move.Command3, Qt::LeftButton);
        }
        EXPECT_TRUE(f.prompts.allAnswered()) << c.file;
        // value(0) gives a default entry if no prompt was shown, so a failure is reported instead
        // of reading past the end.
        const QString said = f.prompts.shown().value(0).text;
        EXPECT_TRUE(said.contains(c.why)) << said.toStdString();
        for (const QString& name : c.stayed) {
            EXPECT_TRUE(said.contains(name)) << said.toStdString();
            EXPECT_TRUE(f.root.has("from/" + name)) << name.toStdString();
        }
        // Together with the check of each name above, the count proves that nothing else stayed
        // behind.
        EXPECT_EQ(entries(f.root.file("from")).size(), c.stayed.size()) << c.file;
        EXPECT_FALSE(move.isVisible());
    }
}

// The target already holds a different file of a moved name: the player says whether it goes.
TEST(MoveFiles, ASameNamedFileInTheTargetIsReplacedOnlyAfterAsking) {
    // Yes replaces the file after one prompt. No brings a second prompt, which reports what was
    // not moved.
    for (const platform::Answer answer : {platform::Answer::Yes, platform::Answer::No}) {
        ProgramFixture f;
        f.root.write("from/DOCKS.MAP", "moved map");
        f.root.write("from/DOCKS.TXT", "moved text");
        f.root.write("target/docks.map", "player's own map");
        f.root.write("target/DOCKS.TXT", "moved text"); // the same file: no question
        BrenvaMovefrm& move = f.program().window<core::BrenvaMovefrm>();
        move.showFor(f.root.file("from"), f.root.file("target"), "DOCKS.MAP");
        ASSERT_TRUE(testsupport::showActive(move));
        f.prompts.expectMessage("Move - DOCKS.MAP", answer);
        if (answer == platform::Answer::No)
            f.prompts.expectMessage("Move - DOCKS.MAP");
        QTest::mouseClick(move.Command3, Qt::LeftButton);
        // Must be an assertion that stops the test, since the lines below index into the prompts.
        ASSERT_TRUE(f.prompts.allAnswered());
        const auto& shown = f.prompts.shown();
        // The question names the file as it is spelt in the target, docks.map, not as the moved
        // file is spelt.
        EXPECT_TRUE(shown[0].text.contains(f.root.file("target/docks.map")))
            << shown[0].text.toStdString();
        EXPECT_NE(shown[0].buttons, platform::Buttons::Ok);
        if (answer == platform::Answer::Yes) {
            EXPECT_EQ(shown.size(), 1);
            // Replacing changes the contents but keeps the spelling of the name already there.
            EXPECT_EQ(entries(f.root.file("target")), (QStringList{"docks.map", "DOCKS.TXT"}));
            EXPECT_EQ(f.root.read("target/docks.map"), "moved map");
            EXPECT_TRUE(entries(f.root.file("from")).isEmpty());
        } else {
            EXPECT_EQ(f.root.read("target/docks.map"), "player's own map");
            // A refused map keeps DOCKS.TXT in the source too, although the target holds an
            // identical copy.
            EXPECT_EQ(entries(f.root.file("from")), (QStringList{"DOCKS.MAP", "DOCKS.TXT"}));
            ASSERT_EQ(shown.size(), 2);
            EXPECT_TRUE(shown[1].text.contains("DOCKS.MAP")) << shown[1].text.toStdString();
            EXPECT_TRUE(shown[1].text.contains(f.root.file("target/docks.map")))
                << shown[1].text.toStdString();
        }
    }
}

// A CON group's attachment folder meets a folder of that name in the target: its files are
// asked about as the group's own files are.
TEST(MoveFiles, AnAttachmentInTheWayIsAskedAboutToo) {
    for (const platform::Answer answer : {platform::Answer::No, platform::Answer::Yes}) {
        ProgramFixture f;
        for (const char* name : {"ZAP.CGP", "ZAPgame.con", "ZAP/SOUND.VOC"})
            f.root.write(QStringLiteral("from/") + name, name);
        // The folder and the file both differ in case from the moved ones, so the clash has to be
        // found without regard to case.
        f.root.write("target/zap/sound.voc", "the player's own sound");
        BrenvaMovefrm& move = f.program().window<core::BrenvaMovefrm>();
        move.showFor(f.root.file("from"), f.root.file("target"), "ZAP.CGP", {"ZAPgame.con"}, "ZAP");
        ASSERT_TRUE(testsupport::showActive(move));
        f.prompts.expectMessage("Move - ZAP.CGP", answer);
        if (answer == platform::Answer::No)
            f.prompts.expectMessage("Move - ZAP.CGP");
        QTest::mouseClick(move.Command3, Qt::LeftButton);
        ASSERT_TRUE(f.prompts.allAnswered());
        EXPECT_TRUE(f.prompts.shown()[0].text.contains(f.root.file("target/zap/sound.voc")));
        if (answer == platform::Answer::No) {
            EXPECT_EQ(f.root.read("target/zap/sound.voc"), "the player's own sound");
            // One No about the attachment holds back the whole group, even ZAP.CGP and
            // ZAPgame.con, which had nothing in their way.
            EXPECT_EQ(entries(f.root.file("from")), (QStringList{"ZAP", "ZAP.CGP", "ZAPgame.con"}));
            EXPECT_EQ(entries(f.root.file("target")), QStringList{"zap"});
        } else {
            EXPECT_EQ(f.root.read("target/zap/sound.voc"), "ZAP/SOUND.VOC");
            EXPECT_TRUE(entries(f.root.file("from")).isEmpty());
            EXPECT_EQ(entries(f.root.file("target")),
                      (QStringList{"zap", "ZAP.CGP", "ZAPgame.con"}))
                << "the folder's files join the folder already there";
        }
    }
}

TEST(MoveFiles, EnterOnTheOpenedDialogMoves) {
    ProgramFixture f;
    f.root.write("from/E1.MAP", "e");
    f.root.makeFolder("target");
    BrenvaMovefrm& move = f.program().window<core::BrenvaMovefrm>();
    move.showFor(f.root.file("from"), f.root.file("target"), "E1.MAP");
    ASSERT_TRUE(testsupport::showActive(move));
    // The key goes to the active window, which is why the dialog had to be activated first. Return
    // must reach the move button and not the one that asks for a new folder.
    testsupport::pressKey(Qt::Key_Return);
    EXPECT_TRUE(f.prompts.shown().isEmpty()) << "no folder name asked for";
    EXPECT_EQ(entries(f.root.file("target")), QStringList{"E1.MAP"});
    EXPECT_FALSE(move.isVisible());
}
