/*
 * Drives the started program's Launch page through its file lists, load boxes, context menus and
 * player-name box, and checks what the page, the settings and the disk show afterwards. Files and
 * settings are put in place first, since the lists are filled at start-up or on a refresh. A test
 * then selects a row, emits the list's mouse signal and looks at the text, its load box and the
 * choices that exclude it. Message boxes are scripted through the fixture's prompts before the
 * action that raises them. Several tests end by checking that no box appeared.
 */
#include "app/BRENVAMain.h"
#include "app/shell.h"
#include "core/windows/Preferform.h"
#include "launch/windows/LaunchPage.h"
#include "launch/windows/launch_lists.h"
#include "maps/maps_state.h"
#include "maps/windows/MapsPage.h"
#include "platform/dosfs.h"
#include "setupfile/windows/GameSettingsTab.h"
#include "setupfile/windows/SetupPage.h"
#include "support/gui/program_fixture.h"
#include "support/gui/window_driving.h"
#include "support/locked_folder.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <optional>

using namespace launch;
using platform::FileListBox;
using testsupport::ProgramFixture;

namespace {

// A started program with a few maps in its map folder and a CON group in its CON folder.
struct Started {
    // The files have to be written before startUp(), which fills the lists. A file added later
    // shows only after a refresh, for which the tests click Command15[0].
    Started() {
        // The two maps differ in one point: DOCKS has a music file of the same base name and
        // SKYLINE has none. The text colour and the music entry of the map menus depend on that.
        f.root.write("maps/DOCKS.MAP", "map");
        f.root.write("maps/docks.mid", "music");
        f.root.write("maps/SKYLINE.MAP", "map");
        f.root.write("data/demo/con/ABCD.CGP", "group");
        f.startUp();
        // Replaces the opening of a context menu by a note of its name, so no menu waits for a
        // choice. The lambda holds this, so a Started has to stay where it was built.
        lp().openMenu = [this](QMenu& menu, const QPoint&) { opened << menu.objectName(); };
    }
    // Looks the page up at each call, so it also serves after f.restart(), when a reference taken
    // earlier must not be used any more.
    LaunchPage& lp() { return f.program().part<launch::LaunchPage>(); }
    // The user picks row `row` of a file list with the left mouse button.
    void pick(FileListBox* list, int row) {
        // The row is selected first because the mouse signal carries only a button and a point.
        // Whatever handles it has to go by the list's current selection.
        list->setListIndex(row);
        emit list->MouseUp(Qt::LeftButton, QPoint());
    }
    // Selects nothing itself: the tests set the list index beforehand, or leave it unset to see
    // that no menu opens.
    void rightClick(FileListBox* list) { emit list->MouseUp(Qt::RightButton, QPoint(5, 5)); }
    QColor colour(const QLineEdit* text) { return text->palette().color(QPalette::Text); }

    ProgramFixture f;
    // Object names of the menus asked for, in the order of the requests. It is not emptied between
    // steps, so later checks skip the first entries with mid().
    QStringList opened;
};

} // namespace

// Compares each chooser with the path setting it should follow, then checks that nothing is
// preselected and that the update steps ran in their fixed order.
TEST(LaunchChoosers, StartUpPointsEveryChooserAtItsFolder) {
    Started s;
    LaunchPage& lp = s.lp();
    const core::PathSettings& p = s.f.program().core().paths;
    // A list that could not be updated would have raised an error box, as the next test shows.
    EXPECT_TRUE(s.f.prompts.shown().isEmpty());

    EXPECT_EQ(lp.FileListMAPsp[0]->Path(), s.f.mapFolder());
    EXPECT_EQ(lp.FileListMAPsp[1]->Path(), s.f.mapFolder());
    EXPECT_EQ(lp.FileListMAPdm->Path(), s.f.mapFolder());
    EXPECT_EQ(s.f.program().part<maps::MapsPage>().FileListMap->Path(), s.f.mapFolder());
    // Three files lie in the folder, but docks.mid is not a map, which leaves DOCKS.MAP and
    // SKYLINE.MAP.
    EXPECT_EQ(lp.FileListMAPsp[0]->ListCount(), 2);
    EXPECT_EQ(lp.filelistRTSsp->Path(), p.RTSPath);
    EXPECT_EQ(lp.FileListRTSdm->List(0), "DEMO.RTS");
    EXPECT_EQ(lp.FilelistCONcgpdm->Path(), p.CONPath);
    // A drive list shows only the volume of the path, not the folder, so it is compared with
    // volumeOf().
    EXPECT_EQ(lp.DrvListRTSsp->Drive(), platform::volumeOf(p.RTSPath));

    // Nothing is chosen yet, so no load box can be ticked.
    for (QLineEdit* t :
         {lp.TextUserMap, lp.TextRTS, lp.TextCON, lp.dmMapText, lp.dmRTSText, lp.dmCONText})
        EXPECT_TRUE(t->text().isEmpty());
    // The condition is false only if a box is both disabled and unticked, so one line checks both.
    for (QCheckBox* b : {lp.chkboxUserMap, lp.chkboxLoadRTSsp, lp.chkboxloadCONcgpsp, lp.Check5,
                         lp.chkboxLoadRTSdm, lp.chkboxloadconcgpdm})
        EXPECT_FALSE(b->isEnabled() || b->isChecked()) << b->objectName().toStdString();

    // The step trace is a record of the whole start-up, so the eight codes are looked for as one
    // unbroken run inside it.
    const QStringList& trace = s.f.program().core().stepTrace;
    const QStringList codes{"FL1 - SPPT0 -  0",  "FL1 - SPPT1 -  0", "FL1 - SPRTSP -  0",
                            "FL1 - SPCPGP -  0", "FL1 - DMPPT -  0", "FL1 - DMRTSP -  0",
                            "FL1 - DMCPGP -  0", "FL1 - MPMP -  0"};
    const int first = trace.indexOf(codes[0]);
    // Stops here when the first code is absent, as the slice taken below needs a real start
    // position.
    ASSERT_GE(first, 0);
    // The slice begins at the first code and is as long as the expected list. A step left out,
    // added in between or swapped makes the two differ, and so does a trace that ends early.
    EXPECT_EQ(trace.mid(first, codes.size()), codes);

    // The fixed lists.
    EXPECT_EQ(lp.cmbEpisodesp->currentText(), "L.A. Meltdown");
    EXPECT_EQ(lp.cmbLevelsp->currentText(), "Hollywood Holocaust");
    EXPECT_EQ(lp.cmbLevelsp->count(), 11);
    EXPECT_EQ(s.f.program().part<setupfile::GameSettingsTab>().cmbBoxFake->count(), 7);
    EXPECT_EQ(s.f.program().part<setupfile::SetupPage>().cmbBoxSetupVesa->count(), 12);
}

// The updates run one after another, and the first failure ends the run. The answer No to its box
// also turns off later messages.
TEST(LaunchChoosers, AMissingFolderStopsTheListsAndIsReportedOnce) {
    ProgramFixture f;
    // Set before startUp(), so the first map list already meets a folder that does not exist.
    f.settings.set("Paths", "MapPath", f.root.file("no such maps"));
    f.prompts.expectMessage("Nonfatal error!", platform::Answer::No);
    f.startUp();
    // Exactly one box, although several choosers use the map folder. The assert also guards the
    // access to the first entry below.
    ASSERT_EQ(f.prompts.shown().size(), 1);
    EXPECT_TRUE(
        f.prompts.shown()[0].text.startsWith("List update error: FL1 - SPPT0 -  0, non-fatal"));
    // The answer No has cleared the preference that lets these errors show.
    EXPECT_FALSE(f.program().window<core::Preferform>().showerrormsg->isChecked());
    LaunchPage& lp = f.program().part<launch::LaunchPage>();
    // In the order of the steps the RTS list comes after both single-player map lists. Its path is
    // therefore still not the RTS folder when the first map list fails.
    EXPECT_NE(lp.filelistRTSsp->Path(), f.program().core().paths.RTSPath)
        << "later choosers untouched";

    // With the messages silenced the same failure shows nothing.
    RefreshFileLists(f.program());
    // shown() still holds the box from start-up, so a count of 1 means that the second run added
    // none.
    EXPECT_EQ(f.prompts.shown().size(), 1);
}

// Runs one scenario over four choosers: picking a file ticks its load box, and emptying the text
// unticks and disables it.
TEST(LaunchChoosers, ChoosingRtsAndConGroupTicksTheirBoxes) {
    Started s;
    LaunchPage& lp = s.lp();
    // One chooser with the controls that follow it. The modification pointer is null in the two
    // RTS rows, and every check on it is skipped there.
    struct Case {
        FileListBox* list;
        QLineEdit* text;
        QCheckBox* box;
        QCheckBox*
            modification; // "Use Configuration Settings and Addons" of the panel, if it plays
    };
    const Case cases[] = {
        {lp.filelistRTSsp, lp.TextRTS, lp.chkboxLoadRTSsp, nullptr},
        {lp.FileListRTSdm, lp.dmRTSText, lp.chkboxLoadRTSdm, nullptr},
        {lp.FilelistCONcgpsp, lp.TextCON, lp.chkboxloadCONcgpsp, lp.modificationsp},
        {lp.FilelistCONcgpdm, lp.dmCONText, lp.chkboxloadconcgpdm, lp.modificationdm},
    };
    for (const Case& c : cases) {
        const std::string name = c.list->objectName().toStdString();
        // Ticked before the pick, so that the check after it can see the tick being taken away.
        if (c.modification)
            c.modification->setChecked(true);
        s.pick(c.list, 0);
        // Compared with the list's own first entry, so the table needs no file names.
        EXPECT_EQ(c.text->text(), c.list->List(0)) << name;
        EXPECT_TRUE(c.box->isEnabled() && c.box->isChecked()) << name;
        if (c.modification) {
            // A chosen CON group rules out the panel's modification box, which loses its tick and
            // cannot be ticked again while the group is chosen.
            EXPECT_FALSE(c.modification->isEnabled() || c.modification->isChecked()) << name;
        }

        // Emptying the text is enough to undo the choice, although the row in the list is still
        // selected.
        c.text->clear();
        EXPECT_FALSE(c.box->isEnabled() || c.box->isChecked()) << name;
        if (c.modification) {
            EXPECT_TRUE(c.modification->isEnabled()) << name;
            EXPECT_FALSE(c.modification->isChecked()) << name << ": enabled again, not ticked";
        }
    }
}

// The user map, the play list and the warp choice compete for the same launch. Ticking one has to
// untick its rival, in either direction.
TEST(LaunchChoosers, UserMapsAndThePlayListExcludeEachOther) {
    Started s;
    LaunchPage& lp = s.lp();

    // Both rivals are ticked first, or the checks after the pick would pass without anything
    // having happened.
    lp.plylistsp->setChecked(true);
    lp.chkBoxWarp->setChecked(true);
    s.pick(lp.FileListMAPsp[0], 0); // DOCKS.MAP, its music beside it
    EXPECT_EQ(lp.TextUserMap->text(), "DOCKS.MAP");
    // Blue marks a map with music beside it. SKYLINE.MAP, which has none, shows in black further
    // down.
    EXPECT_EQ(s.colour(lp.TextUserMap), QColor(0, 0, 255));
    EXPECT_TRUE(lp.chkboxUserMap->isEnabled() && lp.chkboxUserMap->isChecked());
    EXPECT_FALSE(lp.plylistsp->isChecked());
    EXPECT_FALSE(lp.chkBoxWarp->isChecked());

    lp.chkBoxWarp->setChecked(true);
    EXPECT_FALSE(lp.chkboxUserMap->isChecked());
    // The warp box has just unticked the map, so it is ticked again to give the play list
    // something to untick.
    lp.chkboxUserMap->setChecked(true);
    lp.plylistsp->setChecked(true);
    EXPECT_FALSE(lp.chkboxUserMap->isChecked());

    // Emptied text with the map still selected: the box stays usable and is ticked.
    lp.TextUserMap->clear();
    // DOCKS.MAP is still row 0 of the list. The box gets its tick back even though the play list
    // had taken it away.
    EXPECT_TRUE(lp.chkboxUserMap->isEnabled() && lp.chkboxUserMap->isChecked());
    // With no row selected, the same emptying has the opposite outcome.
    lp.FileListMAPsp[0]->setListIndex(-1);
    // The text is already empty here, and clearing an empty line edit reports no change. It needs
    // some content first so that clear() has an effect.
    lp.TextUserMap->setText("x");
    lp.TextUserMap->clear();
    EXPECT_FALSE(lp.chkboxUserMap->isEnabled() || lp.chkboxUserMap->isChecked());

    // The play list's source list shows the chooser's own selection, not its own.
    s.pick(lp.FileListMAPsp[1], 1);
    // Row 1 was picked in the source list, but the chooser has no selection since its index was
    // set to -1, so the text stays empty.
    EXPECT_EQ(lp.TextUserMap->text(), "");
    s.pick(lp.FileListMAPsp[0], 1);
    EXPECT_EQ(lp.TextUserMap->text(), "SKYLINE.MAP");
    EXPECT_EQ(s.colour(lp.TextUserMap), QColor(0, 0, 0));

    // DukeMatch: an emptied text leaves the box ticked but unusable.
    lp.plylistdm->setChecked(true);
    s.pick(lp.FileListMAPdm, 0);
    // Check5 is the load box of the DukeMatch map, and picking a map ticks it and unticks that
    // panel's play list.
    EXPECT_TRUE(lp.Check5->isChecked());
    EXPECT_FALSE(lp.plylistdm->isChecked());
    lp.dmMapText->clear();
    EXPECT_FALSE(lp.Check5->isEnabled());
    // Differs from the single-player panel, where emptying the text without a selection also takes
    // the tick away.
    EXPECT_TRUE(lp.Check5->isChecked());
    lp.plylistdm->setChecked(true);
    // The play list unticks the box even while it is disabled.
    EXPECT_FALSE(lp.Check5->isChecked());
}

// Choosing a drive that cannot be read puts the drive and folder lists back where they were,
// without a message.
TEST(LaunchChoosers, AnUnreadableDriveFallsBackToTheFolders) {
    Started s;
    platform::DriveListBox* drive = s.lp().DrvListRTSsp;
    const QString before = drive->Drive();
    // Adds an entry whose path does not exist, which stands in for a drive without a readable
    // medium.
    drive->addItem("gone", s.f.root.file("no such drive"));
    drive->setCurrentIndex(drive->count() - 1);
    EXPECT_EQ(drive->Drive(), before);
    EXPECT_EQ(s.lp().dirListRTSsp->Path(), s.f.program().core().paths.RTSPath);
    EXPECT_TRUE(s.f.prompts.shown().isEmpty());
}

TEST(LaunchChoosers, ContextMenusOpenOnTheSelectionOnly) {
    Started s;
    LaunchPage& lp = s.lp();
    // Nothing is selected after start-up, so this click has no file to act on.
    s.rightClick(lp.filelistRTSsp);
    EXPECT_TRUE(s.opened.isEmpty()) << "no selection, no menu";

    lp.filelistRTSsp->setListIndex(0);
    s.rightClick(lp.filelistRTSsp);
    lp.FilelistCONcgpdm->setListIndex(0);
    s.rightClick(lp.FilelistCONcgpdm);
    EXPECT_EQ(s.opened, (QStringList{"popupRTSsp", "PopupCONdm"}));
    // No left click was made on this list; selecting the row and right-clicking it was enough to
    // fill the text.
    EXPECT_EQ(lp.dmCONText->text(), "ABCD.CGP");
    EXPECT_TRUE(lp.popupexportcondm->isEnabled());

    // The map menus offer the map's own music.
    lp.FileListMAPdm->setListIndex(0);
    s.rightClick(lp.FileListMAPdm);
    // These are menu entries, so isVisible() tells whether the entry is offered, not whether a
    // menu is on the screen.
    EXPECT_TRUE(lp.popupmididm->isVisible() && lp.popupasssepdm->isVisible());
    // The file on disk is docks.mid, while the entry takes its base name from the map DOCKS.MAP.
    EXPECT_EQ(lp.popupmididm->text(), "DOCKS.mid");
    lp.FileListMAPsp[1]->setListIndex(1);
    s.rightClick(lp.FileListMAPsp[1]);
    // Row 1 is SKYLINE.MAP, which has no music, so the entry is hidden and not merely disabled.
    EXPECT_FALSE(lp.popupmidisp->isVisible());
    EXPECT_EQ(s.f.program().share<maps::MapsState>().PopupMapListIndex, 1);
    // Skips the two menu names already checked above.
    EXPECT_EQ(s.opened.mid(2), (QStringList{"popupMapdm", "popupmapsp"}));
}

// Deleting asks nothing. It removes one RTS file, or a CON group with everything that belongs to
// it, and then brings the choosers up to date.
TEST(LaunchChoosers, DeletesActAtOnceAndRefreshTheLists) {
    Started s;
    LaunchPage& lp = s.lp();
    const QString rts = s.f.program().core().paths.RTSPath;
    const QString con = s.f.program().core().paths.CONPath;
    s.f.root.write("data/demo/rts/OTHER.RTS", "r");
    // ABCDE.CGP and ABCDgame.con only begin with the group's four letters and have to survive.
    // ABCD.TXT has exactly the group's base name and has to go.
    for (const char* name : {"ABCD.TXT", "ABCD", "ABCDgame.con", "ABCDE.CGP", "ABCD/SOUND.VOC"})
        s.f.root.write(QStringLiteral("data/demo/con/") + name, "x");
    QFile::remove(s.f.root.file("data/demo/con/ABCD")); // a folder named ABCD, not a file
    s.f.root.write("data/demo/con/ABCD/SOUND.VOC", "x");
    // The files were written after start-up, so the lists are refreshed before a row is picked.
    lp.Command15[0]->click();

    // Both panels choose the same file, DEMO.RTS, which sorts before OTHER.RTS. One deletion then
    // has to clear two choosers.
    s.pick(lp.filelistRTSsp, 0);
    s.pick(lp.FileListRTSdm, 0);
    ASSERT_EQ(lp.TextRTS->text(), "DEMO.RTS");
    lp.mnuDeleteRTSsp->trigger();
    EXPECT_FALSE(QFile::exists(rts + "/DEMO.RTS"));
    // Every chooser showing it lets it go.
    EXPECT_EQ(lp.TextRTS->text(), "");
    EXPECT_EQ(lp.dmRTSText->text(), "");
    EXPECT_FALSE(lp.chkboxLoadRTSdm->isChecked());
    // Only OTHER.RTS is left, also in the list of the panel that did not do the deleting.
    EXPECT_EQ(lp.FileListRTSdm->ListCount(), 1);

    lp.FilelistCONcgpsp->setListIndex(0);
    ASSERT_EQ(lp.FilelistCONcgpsp->FileName(), "ABCD.CGP");
    lp.popupdeleteconsp->trigger();
    // Folders are listed as well, so a group folder ABCD left behind would show up in the
    // comparison.
    QStringList left = platform::dosfs::list(con, "*", platform::dosfs::Entries::FilesAndFolders);
    left.removeAll(".keep");
    EXPECT_EQ(left, (QStringList{"ABCDE.CGP", "ABCDgame.con", "DEMO.CGP", "DEMODEFS.CON",
                                 "DEMOGAME.CON", "DEMOUSER.CON", "DEMOXTRA.CON"}))
        << "ABCD.* and the folder ABCD only; the demo group stays";
    EXPECT_TRUE(s.f.prompts.shown().isEmpty());
}

// A failed deletion names the file and the reason, and the chooser keeps its choice because the
// file is still there.
TEST(LaunchChoosers, AnRtsFileThatCannotBeDeletedIsReported) {
    Started s;
    LaunchPage& lp = s.lp();
    const QString rts = s.f.program().core().paths.RTSPath;
    s.pick(lp.filelistRTSsp, 0);
    ASSERT_EQ(lp.TextRTS->text(), "DEMO.RTS");
    s.f.prompts.expectMessage("Delete RTS");
    {
        // The lock covers the deletion alone and ends with the block, before the file is looked up
        // again.
        const testsupport::LockedFolder locked(rts);
        lp.mnuDeleteRTSsp->trigger();
    }
    ASSERT_TRUE(s.f.prompts.allAnswered());
    const QString said = s.f.prompts.shown()[0].text;
    EXPECT_TRUE(said.contains(rts + "/DEMO.RTS")) << said.toStdString();
    EXPECT_TRUE(said.contains("Permission denied")) << said.toStdString();
    EXPECT_TRUE(QFile::exists(rts + "/DEMO.RTS"));
    EXPECT_EQ(lp.TextRTS->text(), "DEMO.RTS");
}

// Whatever of a group stays is named in one box with the reason.
TEST(LaunchChoosers, ACONGroupThatCannotBeDeletedIsReported) {
    const struct {
        bool lockFolder;   // the CON folder refuses deletes
        const char* stays; // what the box names
        const char* why;
    } cases[] = {
        {true, "ABCD.CGP", "Permission denied"},
        {false, "ABCD", "not empty"}, // the group's folder holds a folder of its own
    };
    // Each row gets a program and folders of its own, as the first deletion changes what is on
    // disk.
    for (const auto& c : cases) {
        Started s;
        LaunchPage& lp = s.lp();
        const QString con = s.f.program().core().paths.CONPath;
        s.f.root.write("data/demo/con/ABCD/SOUND.VOC", "x");
        // ABCD holds a subfolder in both rows. It decides the outcome only in the second, where
        // the CON folder itself accepts deletes.
        s.f.root.makeFolder("data/demo/con/ABCD/SUB");
        lp.Command15[0]->click();
        lp.FilelistCONcgpsp->setListIndex(0);
        ASSERT_EQ(lp.FilelistCONcgpsp->FileName(), "ABCD.CGP");
        s.f.prompts.expectMessage("Delete CON Group");
        {
            // The optional lets the lock depend on the row, yet still end at the close of this
            // block.
            std::optional<testsupport::LockedFolder> locked;
            if (c.lockFolder)
                locked.emplace(con);
            lp.popupdeleteconsp->trigger();
        }
        ASSERT_TRUE(s.f.prompts.allAnswered()) << c.stays;
        const QString said = s.f.prompts.shown()[0].text;
        EXPECT_TRUE(said.contains(con + "/" + c.stays)) << said.toStdString();
        EXPECT_TRUE(said.contains(c.why)) << said.toStdString();
        EXPECT_TRUE(QFileInfo::exists(con + "/" + c.stays)) << c.stays;
    }
}

// Enter adds the text without comparing it, while leaving the box adds it only if it is not
// listed. Names stored at exit have to come back in the same order.
TEST(LaunchChoosers, PlayerNamesJoinTheListByEnterOrLeavingAndOutliveTheRun) {
    Started s;
    app::BRENVAMain& main = app::mainWindow(s.f.program());
    main.showPage(app::BRENVAMain::LaunchPageIndex);
    // Typed keys go to the widget with the focus, so the window has to be active before anything
    // is typed.
    ASSERT_TRUE(testsupport::showActive(main));
    LaunchPage& lp = s.lp();
    testsupport::clickTab(*lp.SSTab2, lp.dukeMatchTab);
    QComboBox* names = lp.Combo2;
    ASSERT_TRUE(names->isVisible());
    // Later counts are relative to this one, so the test does not depend on how many names the
    // list starts with.
    const int before = names->count();
    // The focus widget is looked up separately for the text and for the ending key, so both go
    // wherever the focus is at that moment.
    auto type = [](const QString& text, Qt::Key end) {
        QTest::keyClicks(QApplication::focusWidget(), text);
        QTest::keyClick(QApplication::focusWidget(), end);
    };

    // The box shows the game's player name; a new one replaces it.
    EXPECT_EQ(names->currentText(), "DUKE");
    QTest::mouseClick(names->lineEdit(), Qt::LeftButton);
    // Selects the old name, so that the typed one replaces it instead of being appended.
    QTest::keyClick(names->lineEdit(), Qt::Key_A, Qt::ControlModifier);
    type("Duke", Qt::Key_Return);
    EXPECT_EQ(names->count(), before + 1);
    // Enter also moves the focus out of the box, which is why each later round begins with a click
    // into it.
    EXPECT_EQ(QApplication::focusWidget(), lp.FileListRTSdm);

    // Enter lists the text as it stands, twice too; leaving lists only a new name.
    QTest::mouseClick(names->lineEdit(), Qt::LeftButton);
    names->lineEdit()->selectAll();
    type("Duke", Qt::Key_Enter);
    EXPECT_EQ(names->count(), before + 2);
    QTest::mouseClick(names->lineEdit(), Qt::LeftButton);
    // Clicking another field makes the box lose the focus within the same window, which counts as
    // leaving it.
    QTest::mouseClick(lp.dmMapText, Qt::LeftButton);
    EXPECT_EQ(names->count(), before + 2) << "Duke is listed already";
    QTest::mouseClick(names->lineEdit(), Qt::LeftButton);
    names->lineEdit()->selectAll();
    QTest::keyClicks(QApplication::focusWidget(), "duke");
    QTest::mouseClick(lp.dmMapText, Qt::LeftButton);
    ASSERT_EQ(names->count(), before + 3);
    // The additions were Duke, Duke and duke, at before, before + 1 and before + 2. Names that
    // differ only in case count as different.
    EXPECT_EQ(names->itemText(before + 2), "duke");
    // Another window coming to the front does not leave the box.
    QTest::mouseClick(names->lineEdit(), Qt::LeftButton);
    // An unfinished name: it must not be listed just because the preferences window takes the
    // focus.
    QTest::keyClicks(QApplication::focusWidget(), "Nuk");
    ASSERT_TRUE(testsupport::showActive(s.f.program().window<core::Preferform>()));
    s.f.program().window<core::Preferform>().hide();
    EXPECT_EQ(names->count(), before + 3);

    // Leaving by the menu stores the names. The count of before + 3 shows that the unfinished one
    // is not among them.
    main.mnuExit->trigger();
    EXPECT_EQ(s.f.settings.get("DMPlayerNames", "NumNames"), QString::number(before + 3));
    s.f.restart();
    s.f.startUp();
    QComboBox* kept = s.lp().Combo2;
    ASSERT_EQ(kept->count(), before + 3);
    EXPECT_EQ(kept->itemText(before), "Duke");
    EXPECT_EQ(kept->itemText(before + 2), "duke");
}

// A large folder with entries of every kind: each map list shows exactly its files, sorted
// ignoring case, at start-up and after "Refresh Lists".
TEST(LaunchChoosers, EveryMapListShowsTheSameNamesOfALargeFolder) {
    ProgramFixture f;
    // These three sort before the names beginning with M. They are a hidden file, a link without a
    // target and a link to a map.
    QStringList expected{".HIDDEN.MAP", "GONE.MAP", "LINK.MAP"};
    for (int i = 0; i < 1500; ++i) {
        // Four padded digits make the text order the same as the number order. Even numbers are
        // lower case and odd ones capitals, as in m0000.map and M0001.MAP, so a sort that minds
        // case would separate them.
        const QString name = QString(i % 2 ? "M%1.MAP" : "m%1.map").arg(i, 4, 10, QChar('0'));
        f.root.write("maps/" + name, "m");
        expected << name;
    }
    // The two names are equal when case is ignored, and the one in capitals is expected first.
    expected << "TWIN.MAP"
             << "Twin.map";
    // Twin.map is written before TWIN.MAP, the reverse of the expected order. The text file must
    // not be listed at all.
    for (const char* name : {"Twin.map", "TWIN.MAP", ".HIDDEN.MAP", "readme.txt"})
        f.root.write(QString("maps/") + name, "m");
    // A folder named like a map belongs in the folder lists and not among the maps.
    f.root.makeFolder("maps/OLD.MAP");
    f.root.makeFolder("maps/.cache");
    const QString maps = f.mapFolder();
    // QFile::link() makes its second argument point to its first. The links lead to a map, to a
    // folder and to nothing; the folder link alone is kept out of the map lists.
    ASSERT_TRUE(QFile::link(maps + "/m0000.map", maps + "/LINK.MAP"));
    ASSERT_TRUE(QFile::link(maps + "/OLD.MAP", maps + "/DIRLINK.MAP"));
    ASSERT_TRUE(QFile::link(maps + "/nothing", maps + "/GONE.MAP"));
    f.startUp();

    LaunchPage& lp = f.program().part<launch::LaunchPage>();
    maps::MapsPage& mp = f.program().part<maps::MapsPage>();
    const QList<FileListBox*> lists{lp.FileListMAPsp[0], lp.FileListMAPsp[1], lp.FileListMAPdm,
                                    mp.FileListMap};
    auto shown = [](const FileListBox* list) {
        QStringList names;
        for (int i = 0; i < list->ListCount(); ++i)
            names << list->List(i);
        return names;
    };
    for (const FileListBox* list : lists)
        EXPECT_EQ(shown(list), expected) << list->objectName().toStdString();
    for (const platform::DirListBox* dir :
         {lp.DirListMAPsp[0], lp.DirListMAPsp[1], lp.DirListMapDM, mp.DirListMAP}) {
        ASSERT_EQ(dir->ListCount(), 2) << "sub folders, links to folders too, none hidden";
        EXPECT_EQ(dir->List(0), maps + "/DIRLINK.MAP");
        EXPECT_EQ(dir->List(1), maps + "/OLD.MAP");
    }

    QFile::remove(maps + "/M0001.MAP");
    f.root.write("maps/a.map", "m");
    expected.removeOne("M0001.MAP");
    // Place 1 lies between .HIDDEN.MAP and GONE.MAP, where a.map belongs when case is ignored.
    expected.insert(1, "a.map");
    lp.Command15[0]->click();
    for (const FileListBox* list : lists)
        EXPECT_EQ(shown(list), expected) << list->objectName().toStdString();
}
