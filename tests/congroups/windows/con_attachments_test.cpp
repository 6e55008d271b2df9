/*
 * Drives the attachments of a CON group: copying a file into the group's folder, giving a music
 * file to a level slot, and deleting attachments. The editor and the attached-files window share
 * two things, the folder named after the group and the text of the user script pane, which the
 * slot choice rewrites in place. Each test makes a group first, and answers to message and file
 * boxes are queued before the call that opens them.
 */
#include "congroups/windows/editor_fixture.h"
#include "congroups/windows/frmAttachedFiles.h"
#include "support/gui/window_driving.h"
#include "support/locked_folder.h"

#include <QTest>

#include <gtest/gtest.h>

using congroups::ConEditor;
using congroups::frmAttachedFiles;
using congroups_test::Editor;

TEST(ConAttachments, AFileIsCopiedIntoTheGroupsFolder) {
    Editor t;
    ConEditor& e = t.e();
    t.newGroup("att");
    const QString song = t.f.root.write("elsewhere/Song.mid", "tune");
    t.f.prompts.expectMessage("No Attachments");
    e.CEViewattached();

    t.f.prompts.expectOpenFile(song);
    e.CEAttachfiles();
    EXPECT_EQ(t.read(t.con("ATT/Song.mid")), "tune");
    // The copy is on disk at once, yet attaching still counts as a change to the group.
    EXPECT_FALSE(e.GroupSaved);
    EXPECT_EQ(e.statusText(), song + " is Attached!");
    ASSERT_EQ(e.cmbMacro2->count(), 1);
    EXPECT_EQ(e.cmbMacro2->itemText(0), "Song.mid");

    // The same name again replaces the attachment.
    t.f.root.write("elsewhere/Song.mid", "new tune");
    t.f.prompts.expectOpenFile(song);
    e.CEAttachfiles();
    EXPECT_EQ(t.read(t.con("ATT/Song.mid")), "new tune");

    // A file that cannot be copied is reported and not announced as attached.
    ASSERT_TRUE(e.SaveConGroup());
    t.f.prompts.expectOpenFile(t.f.root.file("elsewhere/GONE.VOC")).expectMessage("Missing File");
    e.CEAttachfiles();
    EXPECT_TRUE(t.f.prompts.allAnswered());
    EXPECT_TRUE(e.GroupSaved);
    EXPECT_EQ(e.statusText(), "ATT has been saved!");
}

TEST(ConAttachments, AMusicFileServesOneSlotAtATime) {
    Editor t;
    ConEditor& e = t.e();
    t.newGroup("mus");
    // The folder is MUS because the name mus is put in capitals. The .ART file lands in File1 and
    // the .MID file in File2; File3, which takes .voc files, stays empty.
    t.f.root.write("con/MUS/MINE.MID", "m");
    t.f.root.write("con/MUS/TILES000.ART", "a");
    ASSERT_TRUE(e.SaveConGroup());
    e.CEViewattached();
    frmAttachedFiles& w = t.f.program().window<congroups::frmAttachedFiles>();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.File1->ListCount(), 1);
    EXPECT_EQ(w.File3->ListCount(), 0);
    ASSERT_EQ(w.File2->ListCount(), 1);
    EXPECT_EQ(w.Combo3->currentText(), "None");
    EXPECT_EQ(w.Combo2->currentIndex(), -1);

    const QString before = e.UserConBox->Text();
    // Setting the index from code does not emit Qt's activated signal, so the handler is called
    // directly.
    auto choose = [&w](int slot) {
        w.Combo2->setCurrentIndex(slot);
        w.Combo2_Click();
    };
    choose(3); // E1L1, but no music file is selected
    EXPECT_EQ(e.UserConBox->Text(), before);

    w.File2->setListIndex(0);
    choose(3);
    EXPECT_TRUE(e.UserConBox->Text().contains("music 1 MINE.MID dethtoll.mid streets.mid"));
    EXPECT_FALSE(e.GroupSaved);
    // Entry 0 is None and E1L1 is entry 3, so entry 10 stands for the eighth name of the music 1
    // list. Moving there from entry 3 also puts stalker.mid back in first place, and File2Tag now
    // holds the replaced dethtoll.mid, which None needs to restore the text.
    choose(10); // E1L8: the list's second dethtoll.mid, E1L2's stays
    EXPECT_TRUE(e.UserConBox->Text().contains(
        "music 1 stalker.mid dethtoll.mid streets.mid watrwld1.mid snake1.mid thecall.mid "
        "ahgeez.mid MINE.MID streets.mid"));
    EXPECT_EQ(w.File2Tag, "dethtoll.mid");
    choose(0); // None: the file serves no slot
    EXPECT_EQ(e.UserConBox->Text(), before);
    EXPECT_EQ(w.File2Tag, "");

    // "&Ok" hides the window, which keeps what it remembers; the title bar discards it.
    choose(35);
    w.Command1->click();
    EXPECT_FALSE(w.isVisible());
    e.CEViewattached();
    EXPECT_EQ(w.File2Tag, "whomp.mid");
    w.close();
    t.settle();
    EXPECT_EQ(t.f.program().existing<frmAttachedFiles>(), nullptr);
    EXPECT_EQ(t.f.program().window<congroups::frmAttachedFiles>().File2Tag, "");
}

TEST(ConAttachments, ASlotsOwnEntryChangesAndEveryOtherStaysAsWritten) {
    Editor t;
    ConEditor& e = t.e();
    // A user template whose episode 1 list runs over two lines in capitals, each of four tunes
    // named twice, as a real script has it.
    const QByteArray user =
        "// user\r\n"
        "music 1 STALKER.MID DETHTOLL.MID STREETS.MID WATRWLD1.MID SNAKE1.MID\r\n"
        "  THECALL.MID AHGEEZ.MID DETHTOLL.MID STREETS.MID WATRWLD1.MID\r\n"
        "  SNAKE1.MID\r\n"
        "music 2 FUTURMIL.MID\r\n";
    // The template must be in place before newGroup, which fills the user pane from it.
    t.f.root.write("data/Euser.con", user);
    ASSERT_EQ(t.read(t.f.dataFolder() + "/Euser.con"), user);
    t.newGroup("tune");
    t.f.root.write("con/TUNE/MINE.MID", "m");
    ASSERT_TRUE(e.SaveConGroup());
    const QString before = e.UserConBox->Text();
    ASSERT_TRUE(before.contains("  SNAKE1.MID\r\n"));
    e.CEViewattached();
    frmAttachedFiles& w = t.f.program().window<congroups::frmAttachedFiles>();
    ASSERT_TRUE(testsupport::showActive(w));
    testsupport::clickRow(w.File2, 0);

    // Through every slot of episode 1 to its last: only that slot names the file.
    for (int slot = 3; slot <= 13; ++slot)
        testsupport::chooseEntry(*w.Combo2, w.Combo2->itemText(slot));
    QString expected = before;
    // SNAKE1.MID is both fifth and eleventh. Two spaces stand in front of the eleventh only, so
    // this replacement leaves the fifth alone.
    expected.replace("  SNAKE1.MID\r\n", "  MINE.MID\r\n");
    EXPECT_EQ(e.UserConBox->Text(), expected);
    testsupport::chooseEntry(*w.Combo2, "None");
    EXPECT_EQ(e.UserConBox->Text(), before);
    w.Command1->click();
}

TEST(ConAttachments, RemovingTheSelectedAttachments) {
    Editor t;
    ConEditor& e = t.e();
    // The files exist before the group is made, so the new group's name list already counts three.
    t.f.root.write("con/REM/TILES.ART", "a");
    t.f.root.write("con/REM/boom.voc", "b");
    t.f.root.write("con/REM/KEEP.MID", "c");
    t.newGroup("rem");
    ASSERT_EQ(e.cmbMacro2->count(), 3);
    e.CEViewattached();
    frmAttachedFiles& w = t.f.program().window<congroups::frmAttachedFiles>();

    w.Command2->click();
    EXPECT_EQ(e.statusText(), "") << "nothing selected, nothing deleted";
    EXPECT_EQ(t.beeps, 0);

    // One row is selected in each of two lists and none in File2, so a single click must delete
    // from both lists and spare KEEP.MID.
    w.File1->setListIndex(0);
    w.File3->setListIndex(0);
    w.Command2->click();
    EXPECT_FALSE(t.f.root.has("con/REM/TILES.ART"));
    EXPECT_FALSE(t.f.root.has("con/REM/boom.voc"));
    EXPECT_TRUE(t.f.root.has("con/REM/KEEP.MID"));
    EXPECT_EQ(e.statusText(), "Attachments Deleted!");
    EXPECT_EQ(t.beeps, 1);
    EXPECT_EQ(w.File1->ListCount(), 0);

    // The editor lists the remaining names once the window has gone.
    w.Command1->click();
    ASSERT_EQ(e.cmbMacro2->count(), 1);
    EXPECT_EQ(e.cmbMacro2->itemText(0), "KEEP.MID");
}

TEST(ConAttachments, AnAttachmentThatCannotBeDeletedIsNamedWithTheReason) {
    Editor t;
    ConEditor& e = t.e();
    t.f.root.write("con/REM/TILES.ART", "a");
    t.newGroup("rem");
    e.CEViewattached();
    frmAttachedFiles& w = t.f.program().window<congroups::frmAttachedFiles>();
    ASSERT_TRUE(testsupport::showActive(w));
    testsupport::clickRow(w.File1, 0);
    t.f.prompts.expectMessage("Remove Selected Attachments");
    {
        // Deleting a file needs write permission on its folder, not on the file. The lock lasts
        // for this block, so the checks below run with the folder open again.
        const testsupport::LockedFolder locked(t.f.root.file("con/REM"));
        QTest::mouseClick(w.Command2, Qt::LeftButton);
    }
    // This has to stop the test on failure, because last() needs at least one box in the list.
    ASSERT_TRUE(t.f.prompts.allAnswered());
    const QString said = t.f.prompts.shown().last().text;
    EXPECT_TRUE(said.contains(t.f.root.file("con/REM/TILES.ART"))) << said.toStdString();
    EXPECT_TRUE(said.contains("Permission denied")) << said.toStdString();
    EXPECT_TRUE(t.f.root.has("con/REM/TILES.ART"));
    EXPECT_EQ(e.statusText(), "") << "nothing was deleted";
    w.Command1->click();
}
