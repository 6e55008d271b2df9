/*
 * Checks the level play list, the warp and demo lists, and the launch steps that move maps and
 * demos into the game folder and out again. A map dropped on a slot is stored in LaunchState's
 * level list, while a demo choice is simply the selected row of its list. InstallLevelMaps and
 * InstallDemos turn these into files, and the end of a launch takes them out and gives back what
 * the player had. Saving a recording and cleaning or restoring the game folder work on the same
 * files. Message boxes have to be scripted before the step that raises them.
 */
#include "app/BRENVAMain.h"
#include "app/shell.h"
#include "core/messages.h"
#include "core/windows/Preferform.h"
#include "launch/launch_state.h"
#include "launch/level_tables.h"
#include "launch/originals.h"
#include "launch/windows/LaunchPage.h"
#include "launch/windows/Networkfrm.h"
#include "launch/windows/launch_steps.h"
#include "launch/windows/levels_demos_tab.h"
#include "launch/windows/levels_steps.h"
#include "launch/windows/runcommit.h"
#include "launch/windows/runduke.h"
#include "platform/dosfs.h"
#include "platform/gui/list_boxes.h"
#include "setupfile/windows/GameSettingsTab.h"
#include "support/file_size_limit.h"
#include "support/gui/program_fixture.h"
#include "support/gui/window_driving.h"
#include "support/locked_folder.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using namespace launch;
using platform::Answer;
using platform::Buttons;
using testsupport::ProgramFixture;

namespace {

// A file that cannot be opened gives an empty array, just as an empty file does, so the tests
// check absence with QFile::exists() instead.
QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Replaces all earlier content. The file is closed on return, so the program can read it at once.
// A failed assert leaves only this function, and the calling test goes on.
void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Drops what `data` carries on the widget, as the end of a drag would.
bool dropOn(QWidget* target, QMimeData* data) {
    // Takes over the data, so callers pass a fresh object and do not delete it. The events only
    // point to it, which is why it lives until both have been handled.
    std::unique_ptr<QMimeData> owned(data);
    const QPointF at(2, 2);
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &enter);
    // A widget that refuses the drag on entry gets no drop event, as with a real drag, and the
    // result is false.
    if (!enter.isAccepted())
        return false;
    QDropEvent drop(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &drop);
    return drop.isAccepted();
}

// The started program's main window shown and active on the Launch page's levels tab.
bool showLevelsTab(ProgramFixture& f) {
    // Needs a started program. The page is chosen and the window made active before the tab is
    // clicked; false means the window did not become active.
    app::BRENVAMain& main = app::mainWindow(f.program());
    main.showPage(app::BRENVAMain::LaunchPageIndex);
    if (!testsupport::showActive(main))
        return false;
    testsupport::clickTab(*main.launchPage().SSTab2, main.launchPage().levelsTab);
    return true;
}

// An empty slot has a label without a picture, so a null pixmap stands for an unused slot.
bool showsIcon(QLabel* image) {
    return !image->pixmap().isNull();
}

} // namespace

// ---- level play list editor ------------------------------------------------------------

TEST(LevelPlayList, ShowsTheChosenEpisodesLevelsAndMaps) {
    // The level list is filled directly in the shared state, which changes nothing on the page.
    // The slots are filled when an episode is chosen.
    ProgramFixture f;
    LaunchPage& lp = f.program().part<launch::LaunchPage>();
    // Episode and level both count from 0, so (1, 1) is the second level of the second episode,
    // the one labelled Incubator below.
    f.program().share<launch::LaunchState>().levelList.at(1, 1) = {"A.MAP", "/maps/A.MAP"};
    f.program().share<launch::LaunchState>().levelList.at(0, 7) = {"B.MAP", "/maps/B.MAP"};

    lp.episodlist->setCurrentIndex(0); // the first episode too shows on being chosen
    EXPECT_EQ(lp.Label5[7]->text(), "Empty");
    EXPECT_EQ(lp.levellisttext[7]->text(), "B.MAP");
    EXPECT_TRUE(showsIcon(lp.Image1[7]));
    EXPECT_TRUE(lp.levellisttext[1]->text().isEmpty());
    EXPECT_FALSE(showsIcon(lp.Image1[1]));

    lp.episodlist->setCurrentIndex(1);
    EXPECT_EQ(lp.Label5[1]->text(), "Incubator");
    EXPECT_EQ(lp.Label5[8]->text(), "Overlord");
    EXPECT_EQ(lp.levellisttext[1]->text(), "A.MAP");
    EXPECT_TRUE(showsIcon(lp.Image1[1]));
    // One row of slot controls serves all episodes. The map shown for the first episode has to
    // vanish from slot 7 when the second is chosen.
    EXPECT_TRUE(lp.levellisttext[7]->text().isEmpty());
    EXPECT_FALSE(showsIcon(lp.Image1[7]));
}

// On the shown page every slot shows its whole map name, and the slots stand where they stood
// whichever episode is chosen.
TEST(LevelPlayList, SlotsShowWholeNamesAndStayInPlaceAcrossEpisodes) {
    ProgramFixture f;
    f.startUp();
    ASSERT_TRUE(showLevelsTab(f));
    LaunchPage& lp = f.program().part<launch::LaunchPage>();
    // Fills every slot of every episode, alternating a very wide name with a more usual one, so
    // that each slot is measured with text in it.
    for (int e = 0; e < kEpisodes; ++e)
        for (int l = 0; l < kLevelsPerEpisode; ++l)
            f.program().share<launch::LaunchState>().levelList.at(e, l) = {
                l % 2 ? "ONEROOM.MAP" : "WWWWWWWW.MAP", "/maps/x"};
    QList<QRect> first;
    for (int e = 0; e < kEpisodes; ++e) {
        SCOPED_TRACE(e);
        testsupport::chooseEntry(*lp.episodlist, lp.episodlist->itemText(e));
        ASSERT_EQ(lp.episodlist->currentIndex(), e);
        // Lets layout changes caused by the new labels take place before anything is measured.
        QCoreApplication::processEvents();
        for (int l = 0; l < kLevelsPerEpisode; ++l) {
            QLineEdit* slot = lp.levellisttext[l];
            QStyleOptionFrame option;
            option.initFrom(slot);
            // initFrom() fills in only the general part of the option. The frame width has to be
            // set by hand, or the style would compute the contents without a frame.
            option.lineWidth =
                slot->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, slot);
            const QRect contents =
                slot->style()->subElementRect(QStyle::SE_LineEditContents, &option, slot);
            const int room = contents.width() - 4; // the line edit's own margins
            EXPECT_LE(slot->fontMetrics().horizontalAdvance(slot->text()), room)
                << slot->text().toStdString() << " in slot " << l;
            // Taken relative to the tab, so only movement within the page counts.
            const QRect at(slot->mapTo(lp.levelsTab, QPoint()), slot->size());
            // The first episode provides the reference positions, and each later one is compared
            // with them slot by slot.
            if (e == 0)
                first << at;
            else
                EXPECT_EQ(at, first[l]) << "slot " << l;
        }
    }
}

namespace {

// The width a drop-down list gives the text of its shown entry.
int roomForText(QComboBox* list) {
    // Asks the style for the edit field of the list, which leaves out the arrow and the frame,
    // instead of using the full width of the widget.
    QStyleOptionComboBox option;
    option.initFrom(list);
    // initFrom() does not set the fields special to drop-down lists, and the style's answer
    // depends on them.
    option.editable = list->isEditable();
    option.frame = list->hasFrame();
    const QRect field = list->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                      QStyle::SC_ComboBoxEditField, list);
    return field.width() - 2; // the style draws the text one pixel in from each side
}

// Whether the label shows all its text and ends before the widget to its right begins.
::testing::AssertionResult labelWhole(QLabel* label, QWidget* right) {
    // Two things can go wrong: the text is wider than the label, or the label reaches under its
    // neighbour. Each gives its own failure text with the pixels involved.
    const int text = label->fontMetrics().horizontalAdvance(label->text());
    const int room = label->contentsRect().width() - 2 * label->margin();
    if (text > room)
        return ::testing::AssertionFailure()
               << label->text().toStdString() << " needs " << text << " px, has " << room;
    const QWidget* page = label->window();
    // Both positions are mapped to the window, so the two widgets need not share a parent. With
    // contents starting at 10 and a text 40 wide the end is 50; a neighbour starting at 45 gives a
    // failure of 5 px.
    const int end = label->mapTo(page, QPoint(label->contentsRect().left() + text, 0)).x();
    const int next = right->mapTo(page, QPoint()).x();
    if (end > next)
        return ::testing::AssertionFailure()
               << label->text().toStdString() << " runs " << end - next << " px under "
               << right->objectName().toStdString();
    return ::testing::AssertionSuccess();
}

} // namespace

// Every list and label of the Launch page's level and demo choices shows whole names, in every
// episode, measured in the shown window with each control's own font.
TEST(LaunchPageNames, EveryListAndLabelShowsWholeNames) {
    ProgramFixture f;
    // The widest 8.3 name in most fonts.
    writeBytes(f.gameFile("demos/WWWWWWWW.DMO"), "demo");
    f.startUp();
    ASSERT_TRUE(showLevelsTab(f));
    LaunchPage& lp = f.program().part<launch::LaunchPage>();

    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(lp.Demolist[k]->objectName().toStdString());
        testsupport::chooseEntry(*lp.Demolist[k], "WWWWWWWW.DMO");
        const QString shown = lp.Demolist[k]->currentText();
        // Compares the text width in the list's own font with the room the style leaves for it.
        EXPECT_LE(lp.Demolist[k]->fontMetrics().horizontalAdvance(shown),
                  roomForText(lp.Demolist[k]));
    }
    for (int e = 0; e < kEpisodes; ++e) {
        SCOPED_TRACE(e);
        testsupport::chooseEntry(*lp.episodlist, lp.episodlist->itemText(e));
        EXPECT_LE(lp.episodlist->fontMetrics().horizontalAdvance(lp.episodlist->currentText()),
                  roomForText(lp.episodlist));
        QCoreApplication::processEvents();
        for (int l = 0; l < kLevelsPerEpisode; ++l)
            EXPECT_TRUE(labelWhole(lp.Label5[l], lp.levellisttext[l]));
    }

    // The warp choices of the single-player panel.
    testsupport::clickTab(*lp.SSTab2, lp.singlePlayerTab);
    // The tab change may need some events to take effect, so the test waits until the list is
    // really visible before measuring.
    ASSERT_TRUE(QTest::qWaitFor([&] { return lp.cmbEpisodesp->isVisible(); }));
    for (int e = 0; e < kEpisodes; ++e) {
        SCOPED_TRACE(e);
        lp.cmbEpisodesp->setCurrentIndex(e);
        EXPECT_LE(lp.cmbEpisodesp->fontMetrics().horizontalAdvance(lp.cmbEpisodesp->currentText()),
                  roomForText(lp.cmbEpisodesp));
        // The level list changes with the episode. Its entries are measured through itemText(), so
        // none has to be selected.
        for (int l = 0; l < lp.cmbLevelsp->count(); ++l)
            EXPECT_LE(lp.cmbLevelsp->fontMetrics().horizontalAdvance(lp.cmbLevelsp->itemText(l)),
                      roomForText(lp.cmbLevelsp))
                << lp.cmbLevelsp->itemText(l).toStdString();
    }
}

TEST(LevelPlayList, TheStoredListShowsAfterStartUp) {
    ProgramFixture f;
    // The keys count from 1 and the slots from 0, so E1L3 appears in slot 2. The key ending in M
    // holds the name, the one ending in P the path.
    f.settings.set("LevelList", "E1L3M", "STORED.MAP");
    f.settings.set("LevelList", "E1L3P", "/maps/STORED.MAP");
    f.settings.set("Settings", "levellist", "0"); // the first episode, shown from the start
    f.startUp();
    LaunchPage& lp = f.program().part<launch::LaunchPage>();
    EXPECT_EQ(lp.Label5[2]->text(), "Death Row");
    EXPECT_EQ(lp.levellisttext[2]->text(), "STORED.MAP");
    EXPECT_TRUE(showsIcon(lp.Image1[2]));
}

// The icon and the text box of a slot have to take a drop alike, and the map goes to the chosen
// episode only.
TEST(LevelPlayList, AMapDroppedOnASlotsTextOrIconFillsThatSlot) {
    for (const bool onIcon : {false, true}) {
        SCOPED_TRACE(onIcon ? "icon" : "text box");
        ProgramFixture f;
        LaunchPage& lp = f.program().part<launch::LaunchPage>();
        lp.episodlist->setCurrentIndex(2);
        // The two controls are of different types, so one side is cast to give the choice a common
        // type.
        QWidget* target = onIcon ? static_cast<QWidget*>(lp.Image1[10]) : lp.levellisttext[10];

        EXPECT_TRUE(dropOn(target, levelMapMimeData(f.mapFolder(), "LAST.MAP")));

        // Checks the stored slot as well as the controls, since the stored slot is what a launch
        // reads.
        const LevelSlot& slot = f.program().share<launch::LaunchState>().levelList.at(2, 10);
        EXPECT_EQ(slot.mapName, "LAST.MAP");
        EXPECT_EQ(slot.path, f.mapFolder() + "/LAST.MAP");
        EXPECT_EQ(lp.levellisttext[10]->text(), "LAST.MAP");
        EXPECT_TRUE(showsIcon(lp.Image1[10]));
        // The same slot of the first episode has to stay empty, as the third episode was the one
        // chosen.
        EXPECT_FALSE(f.program().share<launch::LaunchState>().levelList.at(0, 10).used());
    }
}

// A drop needs a chosen episode and the program's own map data; if either is lacking, the list
// stays as it is.
TEST(LevelPlayList, DropsThatChangeNothing) {
    ProgramFixture f;
    LaunchPage& lp = f.program().part<launch::LaunchPage>();
    const LevelList& list = f.program().share<launch::LaunchState>().levelList;

    // No episode chosen: the drop is taken but fills nothing.
    ASSERT_EQ(lp.episodlist->currentIndex(), -1);
    dropOn(lp.levellisttext[0], levelMapMimeData(f.mapFolder(), "A.MAP"));
    // Slot 0 is looked at in three episodes, so a drop that fell back to some default episode
    // would be noticed.
    for (int e = 0; e < 3; ++e)
        EXPECT_FALSE(list.at(e, 0).used());
    EXPECT_TRUE(lp.levellisttext[0]->text().isEmpty());

    // Plain text from elsewhere is refused.
    lp.episodlist->setCurrentIndex(0);
    // dropOn() takes over this object and deletes it.
    auto* text = new QMimeData;
    text->setText("A.MAP");
    EXPECT_FALSE(dropOn(lp.levellisttext[0], text));
    EXPECT_FALSE(list.at(0, 0).used());
}

TEST(LevelPlayList, DoubleClickEmptiesASlotAndClearAllEveryEpisode) {
    ProgramFixture f;
    LaunchPage& lp = f.program().part<launch::LaunchPage>();
    LevelList& list = f.program().share<launch::LaunchState>().levelList;
    // The third entry belongs to an episode that is not on the screen, which lets the test tell
    // Clear All from clearing only the visible slots.
    list.at(0, 3) = {"A.MAP", "/m/A.MAP"};
    list.at(0, 4) = {"B.MAP", "/m/B.MAP"};
    list.at(2, 0) = {"C.MAP", "/m/C.MAP"};
    lp.episodlist->setCurrentIndex(0);

    QTest::mouseDClick(lp.levellisttext[3], Qt::LeftButton);
    EXPECT_FALSE(list.at(0, 3).used());
    // The path has to go together with the name, so that nothing of the old map is left in the
    // slot.
    EXPECT_TRUE(list.at(0, 3).path.isEmpty());
    EXPECT_TRUE(lp.levellisttext[3]->text().isEmpty());
    EXPECT_FALSE(showsIcon(lp.Image1[3]));
    // Only the slot that was double-clicked is emptied, not its neighbour.
    EXPECT_TRUE(list.at(0, 4).used());

    lp.Command7->click();
    EXPECT_EQ(lp.Command7->text(), "&Clear All");
    EXPECT_FALSE(list.at(0, 4).used());
    EXPECT_FALSE(list.at(2, 0).used()) << "episodes not on screen are cleared too";
    EXPECT_TRUE(lp.levellisttext[4]->text().isEmpty());
    EXPECT_FALSE(showsIcon(lp.Image1[4]));
}

// A map with its own tile files, here TILED.03A beside TILED.MAP, cannot enter the play list. One
// with music only can.
TEST(LevelPlayList, AMapWithTileFilesCannotBeDraggedFromTheSourceList) {
    ProgramFixture f;
    f.root.write("maps/PLAIN.MAP", "m");
    f.root.write("maps/PLAIN.MID", "m");
    f.root.write("maps/TILED.MAP", "m");
    f.root.write("maps/TILED.03A", "art");
    f.startUp();
    platform::FileListBox* list = f.program().part<launch::LaunchPage>().FileListMAPsp[1];
    // The drag source is found as a child of the list, so it has to be parented to it.
    auto* source = list->findChild<MapDragSource*>();
    ASSERT_NE(source, nullptr);
    ASSERT_EQ(list->Path(), f.mapFolder());

    // Looks the row up by name, so the test does not rely on the order of the list. An absent name
    // gives -1, which selects nothing.
    auto rowOf = [list](const char* name) {
        for (int i = 0; i < list->ListCount(); ++i)
            if (list->List(i) == QLatin1String(name))
                return i;
        return -1;
    };
    list->setListIndex(rowOf("PLAIN.MAP"));
    EXPECT_TRUE(source->canDragSelection());

    // Trying to drag the tiled map shows the no-drop pointer until the button comes up.
    QWidget* view = list->viewport();
    // The two points lie 55 and 35 pixels apart, far enough for the movement to count as a drag
    // and not as an unsteady click.
    const QPoint from(5, 5), to(60, 40);
    QMouseEvent press(QEvent::MouseButtonPress, from, view->mapToGlobal(from), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QMouseEvent move(QEvent::MouseMove, to, view->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, to, view->mapToGlobal(to), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    // The press goes first because it may itself select the row under the pointer. The tiled map
    // is selected afterwards, so it is the current one when the pointer moves.
    QCoreApplication::sendEvent(view, &press);
    list->setListIndex(rowOf("TILED.MAP"));
    EXPECT_FALSE(source->canDragSelection());
    QCoreApplication::sendEvent(view, &move);
    EXPECT_EQ(view->cursor().shape(), Qt::ForbiddenCursor);
    QCoreApplication::sendEvent(view, &release);
    // The view no longer has a pointer of its own, so the usual one shows again.
    EXPECT_FALSE(view->testAttribute(Qt::WA_SetCursor));
}

// Choosing another episode refills the level list and puts its selection back to the first entry.
TEST(WarpLevels, TheLevelListFollowsTheEpisode) {
    ProgramFixture f;
    f.startUp();
    LaunchPage& lp = f.program().part<launch::LaunchPage>();
    EXPECT_EQ(lp.cmbLevelsp->count(), 11);
    EXPECT_EQ(lp.cmbLevelsp->itemText(7), "User Map");

    lp.cmbEpisodesp->setCurrentIndex(1);
    EXPECT_EQ(lp.cmbLevelsp->itemText(1), "Incubater");
    EXPECT_EQ(lp.cmbLevelsp->currentIndex(), 0);
    // Moves away from the first entry, since otherwise the reset after the next episode change
    // could not be seen.
    lp.cmbLevelsp->setCurrentIndex(4);
    lp.cmbEpisodesp->setCurrentIndex(2);
    EXPECT_EQ(lp.cmbLevelsp->itemText(5), "Rabid Transit");
    EXPECT_EQ(lp.cmbLevelsp->currentIndex(), 0);
}

// Follows one single-player launch from the drop to Ok. Maps and music go in under the names the
// game expects, and after Ok the folder is as the player left it.
TEST(LevelPlayList, FilledSlotsAreInPlaceForTheGameAndGoneAfterOk) {
    ProgramFixture f;
    const QString demoMaps = testsupport::sourceDataFolder() + "/demo/maps/";
    // DOCKS has music and SKYLINE has none, so one slot brings two files into the game folder and
    // the other only one.
    for (const char* name : {"DOCKS.MAP", "DOCKS.mid", "SKYLINE.MAP"})
        QFile::copy(demoMaps + name, f.mapFolder() + "/" + name);
    f.startUp();
    core::Program& p = f.program();
    LaunchPage& lp = p.part<launch::LaunchPage>();
    // Has a map's own music installed along with it.
    p.part<setupfile::GameSettingsTab>().MIDIusermap->setChecked(true);
    lp.episodlist->setCurrentIndex(0);
    dropOn(lp.levellisttext[0], levelMapMimeData(f.mapFolder(), "DOCKS.MAP"));
    lp.episodlist->setCurrentIndex(2);
    // Episode index 2 and slot 10 become E3L11.MAP, since the file names count from 1.
    dropOn(lp.levellisttext[10], levelMapMimeData(f.mapFolder(), "SKYLINE.MAP"));
    lp.plylistsp->setChecked(true);
    p.share<launch::LaunchState>().SPPlainLaunch = true;
    writeBytes(f.gameFile("OWN.MID"), "the user's own");
    // The player's own file sits exactly where slot E1L1 goes, and in lower case. The launch has
    // to take over that name and later return the content.
    writeBytes(f.gameFile("e1l1.map"), "the user's own E1L1");

    runduke& run = p.window<launch::runduke>();
    run.showModal();
    // Called directly, so the start of the game is over when the call returns and the requests can
    // be counted on the next line.
    run.Form_Activate();

    ASSERT_EQ(f.starter.requests.size(), 1) << "the game was started";
    EXPECT_EQ(fileBytes(f.gameFile("e1l1.map")), fileBytes(demoMaps + "DOCKS.MAP"));
    EXPECT_EQ(fileBytes(f.gameFile("E3L11.MAP")), fileBytes(demoMaps + "SKYLINE.MAP"));
    // The music of the map in the first slot goes in as stalker.mid, not under the map's own name.
    EXPECT_EQ(fileBytes(f.gameFile("stalker.mid")), fileBytes(demoMaps + "DOCKS.mid"));
    EXPECT_FALSE(QFile::exists(f.gameFile("whomp.mid"))) << "SKYLINE has no music";
    EXPECT_TRUE(f.prompts.shown().isEmpty());

    // Stands for the Ok button, which ends the launch and takes the installed files out again.
    run.Command1_Click();
    for (const char* gone : {"E3L11.MAP", "stalker.mid"})
        EXPECT_FALSE(platform::dosfs::exists(f.gameFile(gone))) << gone;
    EXPECT_EQ(fileBytes(f.gameFile("e1l1.map")), "the user's own E1L1") << "given back as it was";
    EXPECT_EQ(fileBytes(f.gameFile("OWN.MID")), "the user's own") << "not the launch's to take";
    EXPECT_TRUE(QFile::exists(f.mapFolder() + "/DOCKS.MAP")) << "the user's maps stay";
}

// The DukeMatch road runs through its own window but fills the game folder from the same level
// list.
TEST(LevelPlayList, ADukeMatchGamePlaysFromTheListToo) {
    ProgramFixture f;
    f.root.write("maps/ARENA.MAP", "arena");
    f.startUp();
    core::Program& p = f.program();
    LaunchPage& lp = p.part<launch::LaunchPage>();
    p.window<launch::Networkfrm>().NetworkConnect->setChecked(true);
    lp.episodlist->setCurrentIndex(1);
    // The second episode's first slot becomes E2L1.MAP.
    dropOn(lp.levellisttext[0], levelMapMimeData(f.mapFolder(), "ARENA.MAP"));
    lp.plylistdm->setChecked(true);
    p.share<launch::LaunchState>().DMPlainLaunch = true;

    runcommit& run = p.window<launch::runcommit>();
    run.showModal();
    run.Form_Activate();
    ASSERT_EQ(f.starter.requests.size(), 1);
    EXPECT_EQ(fileBytes(f.gameFile("E2L1.MAP")), "arena");
    EXPECT_FALSE(QFile::exists(f.gameFile("demo1.dmo"))) << "DukeMatch touches no demo";

    run.Command1_Click();
    // Nothing of this name was there before the launch, so the file is removed and nothing is put
    // back.
    EXPECT_FALSE(QFile::exists(f.gameFile("E2L1.MAP")));
    EXPECT_TRUE(f.prompts.shown().isEmpty());
}

TEST(LevelPlayList, EachMapCopiedMovesTheSharedProgressDisplayButNotPast100) {
    // The number of filled slots, the progress shown before the copying and the progress expected
    // after it.
    struct Case {
        int usedSlots, before, after;
    };
    // Each map adds one: 55 and 3 maps give 58. With 33 maps 90 would become 123, which is held at
    // 100.
    for (const Case& c : {Case{3, 55, 58}, Case{33, 90, 100}}) {
        ProgramFixture f;
        f.root.write("maps/A.MAP", "m");
        f.startUp();
        core::Program& p = f.program();
        // Spreads the slots over episodes of 11 levels, so number 32 is episode 2, level 10. All
        // of them use the same map file.
        for (int i = 0; i < c.usedSlots; ++i)
            p.share<launch::LaunchState>().levelList.at(i / 11, i % 11) = {"A.MAP", f.mapFolder() +
                                                                                        "/A.MAP"};
        p.share<launch::LaunchState>().showProgress(c.before);

        InstallLevelMaps(p); // as the DukeMatch road calls it

        // The value is read from the single-player window although no such launch is running,
        // because both roads move the same display.
        EXPECT_EQ(p.window<launch::runduke>().ProgressBar1->value(), c.after) << c.usedSlots;
        EXPECT_TRUE(p.share<launch::LaunchState>().flags.LevelMapsReady);
    }
}

// A map that has gone since it was put in the list costs one message and does not stop the launch.
TEST(LevelPlayList, AMissingMapIsReportedAndTheLaunchGoesOn) {
    ProgramFixture f;
    f.startUp();
    core::Program& p = f.program();
    // The slot names a file this test does not create.
    p.share<launch::LaunchState>().levelList.at(1, 0) = {"GONE.MAP", f.mapFolder() + "/GONE.MAP"};
    f.prompts.expectMessage(core::messages::kTitleMissingFile);

    InstallLevelMaps(p);

    ASSERT_EQ(f.prompts.shown().size(), 1);
    EXPECT_EQ(f.prompts.shown()[0].text, core::messages::missingFile(f.mapFolder() + "/GONE.MAP"));
    // The step counts as done despite the gap, so the launch is not held up waiting for it.
    EXPECT_TRUE(p.share<launch::LaunchState>().flags.LevelMapsReady);
}

// A map that cannot be written into the game folder (a full disk) is not called missing.
TEST(LevelPlayList, AMapThatCannotBeWrittenIsReportedWithTheReason) {
    ProgramFixture f;
    // Four times the limit set below, so the write has to fail on the way.
    f.root.write("maps/BIG.MAP", QByteArray(4096, 'm'));
    f.startUp();
    core::Program& p = f.program();
    p.share<launch::LaunchState>().levelList.at(1, 0) = {"BIG.MAP", f.mapFolder() + "/BIG.MAP"};
    f.prompts.expectMessage(core::messages::kTitleCopyFailed);
    {
        // The limit holds for this block only, so it affects the copying and nothing after it.
        testsupport::FileSizeLimit nearlyFull(1024);
        InstallLevelMaps(p);
    }
    ASSERT_EQ(f.prompts.shown().size(), 1);
    const QString text = f.prompts.shown()[0].text;
    // The box has to name the source, the target and the reason, as the reason alone would not
    // tell which of the two files failed.
    for (const QString& part : {f.mapFolder() + "/BIG.MAP", f.gameFile("E2L1.MAP"),
                                QStringLiteral("cannot be written: File too large")})
        EXPECT_TRUE(text.contains(part)) << text.toStdString();
    // No half-written map may stay behind, since the game would take it for the real one.
    EXPECT_FALSE(QFile::exists(f.gameFile("E2L1.MAP")));
}

// ---- demos --------------------------------------------------------------------------------

TEST(DemoLists, FilledFromTheLibraryWithTheStoredChoices) {
    struct Case {
        QStringList stored; // playdemo1..3; empty: never stored
        std::array<int, 3> selected;
    };
    // The stored numbers are rows of a list with four entries, so 0 to 3 are valid. The first one
    // that cannot be used leaves its own list and all later ones unselected, even where the later
    // number is good.
    const Case cases[] = {
        {{"2", "0", "1"}, {2, 0, 1}},
        {{"1", "9", "0"}, {1, -1, -1}}, // past the library: that list and the next unselected
        {{"x", "0", "0"}, {-1, -1, -1}},
        {{}, {0, 0, 0}}, // a first start shows "None"
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.join(',').toStdString());
        ProgramFixture f;
        writeBytes(f.gameFile("demos/second.dmo"), "2");
        // A folder with a demo's extension; the list shows it too.
        QDir(f.gameFolder()).mkpath("demos/sub.dmo");
        // Settings count the lists from 1, the page from 0. The last case stores nothing, which is
        // not the same as storing a value out of range.
        for (int k = 0; k < c.stored.size(); ++k)
            f.settings.set("Settings", QStringLiteral("playdemo%1").arg(k + 1), c.stored[k]);

        f.startUp(); // step "UD1"

        LaunchPage& lp = f.program().part<launch::LaunchPage>();
        for (int k = 0; k < 3; ++k) {
            // The entries are None, ROOFTOP.DMO, second.dmo and sub.dmo.
            ASSERT_EQ(lp.Demolist[k]->count(), 4);
            EXPECT_EQ(lp.Demolist[k]->itemText(0), "None");
            EXPECT_EQ(lp.Demolist[k]->itemText(1), "ROOFTOP.DMO");
            EXPECT_EQ(lp.Demolist[k]->itemText(3), "sub.dmo");
            EXPECT_EQ(lp.Demolist[k]->currentIndex(), c.selected[k]) << k;
        }
        EXPECT_TRUE(f.prompts.shown().isEmpty());
    }
}

TEST(DemoLists, StandTopToBottomBesideTheirLabels) {
    ProgramFixture f;
    f.startUp();
    ASSERT_TRUE(showLevelsTab(f));
    LaunchPage& lp = f.program().part<launch::LaunchPage>();
    // The labels are not numbered like the lists: the second list belongs to Label7[2] and the
    // third to Label7[1].
    const QLabel* labels[3] = {lp.Label7[0], lp.Label7[2], lp.Label7[1]};
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        const QRect list = lp.Demolist[k]->geometry();
        const QRect label = labels[k]->geometry();
        EXPECT_EQ(labels[k]->text(), QStringLiteral("Demo %1").arg(k + 1));
        EXPECT_TRUE(lp.Demolist[k]->isVisible());
        EXPECT_LT(label.right(), list.left()) << "the label stands left of its list";
        // The middle of the list has to fall within the label's height, which allows for controls
        // of different heights.
        EXPECT_TRUE(label.top() <= list.center().y() && list.center().y() <= label.bottom())
            << "on the list's row";
        if (k > 0) {
            EXPECT_EQ(list.left(), lp.Demolist[k - 1]->geometry().left());
            // Each list begins below the end of the one before, so they cannot overlap.
            EXPECT_GT(list.top(), lp.Demolist[k - 1]->geometry().bottom());
        }
        // If the lower right corner lies inside the tab, the list is not cut off at the bottom or
        // the right.
        EXPECT_TRUE(lp.levelsTab->rect().contains(
            lp.Demolist[k]->mapTo(lp.levelsTab, lp.Demolist[k]->rect().bottomRight())))
            << "on the page, not cut off";
    }
}

// Saving a recording puts it into the library folder, but the open page's lists do not change
// until the next start.
TEST(DemoLists, ADemoKeptAfterTheGameIsListedAtTheNextStart) {
    ProgramFixture f;
    f.startUp();
    core::Program& p = f.program();
    LaunchPage& lp = p.part<launch::LaunchPage>();
    EXPECT_EQ(lp.Demolist[1]->findText("ROOFTOP.DMO"), 1);
    // With this box ticked, Ok asks whether to save the recorded demo.
    lp.chkboxR->setChecked(true);
    p.share<launch::LaunchState>().SPPlainLaunch = true;
    p.window<launch::runduke>().showModal();
    p.window<launch::runduke>().Form_Activate();
    // Has to be written after the start and before Ok, where the game would record it.
    writeBytes(f.gameFile("DEMO1.DMO"), "recorded"); // what the game did

    f.prompts.expectMessage("Save Demo?", Answer::Yes).expectInput(QStringLiteral("kept"));
    p.window<launch::runduke>().Command1_Click();
    // The name was typed without an extension, and .dmo has been added.
    EXPECT_EQ(fileBytes(f.gameFile("demos/kept.dmo")), "recorded");
    EXPECT_EQ(lp.Demolist[1]->findText("kept.dmo"), -1) << "lists are filled at start-up only";

    f.restart();
    f.startUp();
    // Fetched from the program again, because the page looked up above belongs to the run that has
    // ended.
    EXPECT_NE(f.program().part<launch::LaunchPage>().Demolist[1]->findText("kept.dmo"), -1);
}

// The three rows mean different things: -1 leaves the slot alone, 0 is None and empties it, and a
// higher row installs that library demo.
TEST(Demos, ChosenDemosGoInAndNoneTakesAnInstalledOneOutAgain) {
    ProgramFixture f;
    f.startUp();
    core::Program& p = f.program();
    LaunchPage& lp = p.part<launch::LaunchPage>();
    writeBytes(f.gameFile("demo2.dmo"), "left alone");
    lp.Demolist[0]->setCurrentIndex(0);
    lp.Demolist[1]->setCurrentIndex(-1);
    lp.Demolist[2]->setCurrentIndex(1);

    // Cleared first, so the check below shows that InstallDemos() sets it.
    p.share<launch::LaunchState>().flags.DemosReady = false;
    InstallDemos(p);
    EXPECT_EQ(fileBytes(f.gameFile("demo3.dmo")), fileBytes(f.gameFile("demos/ROOFTOP.DMO")));
    EXPECT_EQ(fileBytes(f.gameFile("demo2.dmo")), "left alone")
        << "an unselected list does nothing";
    EXPECT_FALSE(QFile::exists(f.gameFile("demo1.dmo")));
    EXPECT_TRUE(p.share<launch::LaunchState>().flags.DemosReady);

    // The third list goes from a demo to None, so the file installed a moment ago has to leave the
    // game folder.
    lp.Demolist[2]->setCurrentIndex(0);
    InstallDemos(p);
    EXPECT_FALSE(QFile::exists(f.gameFile("demo3.dmo")));
    EXPECT_TRUE(f.prompts.shown().isEmpty());
}

// A demo of the player's is put aside both when another replaces it and when None empties the
// slot, and it returns in both cases.
TEST(Demos, TheGamesOwnDemoComesBackWhenTheLaunchIsOver) {
    ProgramFixture f;
    f.startUp();
    core::Program& p = f.program();
    LaunchPage& lp = p.part<launch::LaunchPage>();
    writeBytes(f.gameFile("DEMO1.DMO"), "the game's own");
    // Refilling the lists also sets their selections, so it has to come before the choice below.
    FillDemoLists(p);
    lp.Demolist[0]->setCurrentIndex(1);
    InstallDemos(p);
    EXPECT_EQ(fileBytes(f.gameFile("DEMO1.DMO")), fileBytes(f.gameFile("demos/ROOFTOP.DMO")));
    // Ends the launch without the run window. It takes out the library demo and gives back the
    // file that was there.
    RemoveLaunchFiles(p);
    EXPECT_EQ(fileBytes(f.gameFile("DEMO1.DMO")), "the game's own");

    lp.Demolist[0]->setCurrentIndex(0);
    InstallDemos(p);
    // None hides the player's own demo from the game for the length of the launch.
    EXPECT_FALSE(QFile::exists(f.gameFile("DEMO1.DMO")));
    RemoveLaunchFiles(p);
    EXPECT_EQ(fileBytes(f.gameFile("DEMO1.DMO")), "the game's own");
}

// A demo that appears in the game folder after the program's first launch there (a recording
// made by running the game directly) is the player's too: launches with "None" or a library
// demo in its slot keep it, and it is back after each.
TEST(Demos, ADemoThatAppearsLaterIsKeptThroughEveryLaunch) {
    ProgramFixture f;
    f.startUp();
    core::Program& p = f.program();
    LaunchPage& lp = p.part<launch::LaunchPage>();
    lp.chkboxR->setChecked(false);
    p.share<launch::LaunchState>().SPPlainLaunch = true;
    // One whole launch, from start to Ok. The window's methods are called directly, so both steps
    // are finished when the lambda returns.
    auto launchAndOk = [&p] {
        p.window<launch::runduke>().Form_Activate();
        p.window<launch::runduke>().Command1_Click();
    };
    lp.Demolist[0]->setCurrentIndex(0);
    // A first launch while the slot is still empty. What the program noted then must not make it
    // treat the later recording as its own.
    launchAndOk();
    writeBytes(f.gameFile("demo1.dmo"), "recorded by running the game directly");
    // Row 0 is None and row 1 the library demo. The second round also shows that the first gave
    // the recording back.
    for (int choice : {0, 1}) {
        lp.Demolist[0]->setCurrentIndex(choice);
        launchAndOk();
        EXPECT_EQ(fileBytes(f.gameFile("demo1.dmo")), "recorded by running the game directly")
            << lp.Demolist[0]->currentText().toStdString();
    }
    EXPECT_TRUE(f.prompts.shown().isEmpty());
}

TEST(Demos, ADemoThatCannotBeTakenOutIsReportedWithTheReason) {
    ProgramFixture f;
    f.startUp();
    core::Program& p = f.program();
    LaunchPage& lp = p.part<launch::LaunchPage>();
    // Unselects all three lists, so only the second slot is touched and only one message can
    // arise.
    for (QComboBox* list : lp.Demolist)
        list->setCurrentIndex(-1);
    lp.Demolist[1]->setCurrentIndex(1);
    InstallDemos(p);
    // Makes sure there is a file to take out; without it the locked folder would have nothing to
    // refuse.
    ASSERT_TRUE(QFile::exists(f.gameFile("demo2.dmo")));

    lp.Demolist[1]->setCurrentIndex(0);
    f.prompts.expectMessage("Demo not installed");
    {
        // The lock makes the removal fail and is lifted at the end of the block.
        const testsupport::LockedFolder locked(f.gameFolder());
        InstallDemos(p);
    }
    ASSERT_TRUE(f.prompts.allAnswered());
    const QString said = f.prompts.shown()[0].text;
    EXPECT_TRUE(said.contains(f.gameFile("demo2.dmo"))) << said.toStdString();
    EXPECT_TRUE(said.contains("Permission denied")) << said.toStdString();
}

// Goes through the answers to the save question in turn: no, a new name, a name in use, replacing,
// and a name outside the library. Each round builds on the files left by the one before.
TEST(Demos, KeepingARecordedDemo) {
    ProgramFixture f;
    f.startUp();
    core::Program& p = f.program();
    const QString library = f.gameFile("demos/");
    writeBytes(f.gameFile("demo1.dmo"), "take one");

    // No keeps nothing.
    f.prompts.expectMessage("Save Demo?", Answer::No);
    promptfordemo(p);
    ASSERT_EQ(f.prompts.shown().size(), 1);
    EXPECT_EQ(f.prompts.shown()[0].text, "You have recorded a demo, do you wish to save it?");
    EXPECT_EQ(f.prompts.shown()[0].buttons, Buttons::YesNo);

    // Empties the record of shown boxes, so the indexes used in the next checks count from this
    // round.
    f.prompts.clear();
    f.prompts.expectMessage("Save Demo?", Answer::Yes).expectInput(QStringLiteral("mydemo"));
    promptfordemo(p);
    EXPECT_EQ(f.prompts.shown()[1].text, "Please enter a name for the Demo");
    EXPECT_EQ(fileBytes(library + "mydemo.dmo"), "take one");

    // The same name again: asked before replacing; No asks for another name, Cancel stops.
    writeBytes(f.gameFile("demo1.dmo"), "take two");
    f.prompts.clear();
    // MyDemo is held to be the same name as the stored mydemo.dmo, so case does not matter. A null
    // input stands for Cancel.
    f.prompts.expectMessage("Save Demo?", Answer::Yes)
        .expectInput(QStringLiteral("MyDemo"))
        .expectMessage("Save Demo?", Answer::No)
        .expectInput(std::nullopt);
    promptfordemo(p);
    // Box 0 is the save question, box 1 the name and box 2 the question about replacing. The last
    // one has No as its default, so a quick Enter replaces nothing.
    EXPECT_EQ(f.prompts.shown()[2].buttons, Buttons::YesNoDefaultNo);
    EXPECT_EQ(fileBytes(library + "mydemo.dmo"), "take one");
    EXPECT_TRUE(f.prompts.allAnswered());

    f.prompts.clear();
    // The typed extension is not doubled. The recording is still in place after the cancelled
    // round, so it need not be written again.
    f.prompts.expectMessage("Save Demo?", Answer::Yes)
        .expectInput(QStringLiteral("mydemo.dmo"))
        .expectMessage("Save Demo?", Answer::Yes);
    promptfordemo(p);
    EXPECT_EQ(fileBytes(library + "mydemo.dmo"), "take two");

    // A name leading out of the library is refused and asked again.
    f.prompts.clear();
    // From the library folder this name would lead to the game folder, so it is refused with a box
    // and the name is asked for once more.
    f.prompts.expectMessage("Save Demo?", Answer::Yes)
        .expectInput(QStringLiteral("../outside"))
        .expectMessage("Save Demo?")
        .expectInput(QStringLiteral("Boss.DMO"));
    promptfordemo(p);
    EXPECT_FALSE(QFile::exists(f.gameFolder() + "/outside.dmo"));
    // The extension keeps the case in which it was typed. The content is still the second take, so
    // saving copies the recording and leaves it where it is.
    EXPECT_EQ(fileBytes(library + "Boss.DMO"), "take two");
    EXPECT_TRUE(f.prompts.allAnswered());
}

TEST(Demos, WithoutARecordingTheCopyReportsTheMissingDemo) {
    ProgramFixture f;
    f.startUp();
    // The questions come before the recording is looked for, so its absence is noticed only when
    // the copy is made.
    f.prompts.expectMessage("Save Demo?", Answer::Yes)
        .expectInput(QStringLiteral("x"))
        .expectMessage(core::messages::kTitleMissingFile);
    promptfordemo(f.program());
    ASSERT_EQ(f.prompts.shown().size(), 3);
    EXPECT_EQ(f.prompts.shown()[2].text, core::messages::missingFile(f.gameFile("demo1.dmo")));
}

// A recording that cannot be saved (a full disk) is said so, with where it still is, and no
// later launch replaces it without asking, also after a restart.
TEST(Demos, ARecordingThatCannotBeSavedIsNeverReplacedUnasked) {
    ProgramFixture f;
    f.startUp();
    // Larger than the limit of 1024 bytes set below, so the copy into the library has to fail.
    const QByteArray recording(4096, 'r');
    writeBytes(f.gameFile("demo1.dmo"), recording);
    f.prompts.expectMessage("Save Demo?", Answer::Yes)
        .expectInput(QStringLiteral("boss"))
        .expectMessage("Demo not saved");
    {
        testsupport::FileSizeLimit nearlyFull(1024);
        promptfordemo(f.program());
    }
    ASSERT_EQ(f.prompts.shown().size(), 3);
    const QString text = f.prompts.shown()[2].text;
    // The box names the target, the reason and the recording itself, so the player can still
    // rescue it by hand.
    for (const QString& part :
         {f.gameFile("demos/boss.dmo"), QStringLiteral("File too large"), f.gameFile("demo1.dmo")})
        EXPECT_TRUE(text.contains(part)) << text.toStdString();
    // A cut-off copy must not stay in the library, where it would be listed as a demo.
    EXPECT_FALSE(QFile::exists(f.gameFile("demos/boss.dmo")));

    // A launch that would install a demo over it asks; No leaves it and starts nothing.
    for (const bool restarted : {false, true}) {
        SCOPED_TRACE(restarted);
        if (restarted) {
            f.restart();
            f.startUp();
        }
        core::Program& p = f.program();
        // Row 1 is a library demo, which would take the place of the unsaved recording.
        p.part<launch::LaunchPage>().Demolist[0]->setCurrentIndex(1);
        p.share<launch::LaunchState>().SPPlainLaunch = true;
        f.prompts.clear();
        f.prompts.expectMessage("Unsaved Demo", Answer::No);
        p.window<launch::runduke>().showModal();
        p.window<launch::runduke>().Form_Activate();
        EXPECT_TRUE(f.prompts.allAnswered());
        // No is the default, so a quick Enter keeps the recording.
        EXPECT_EQ(f.prompts.shown()[0].buttons, Buttons::YesNoDefaultNo);
        EXPECT_TRUE(f.prompts.shown()[0].text.contains(f.gameFile("demo1.dmo")));
        EXPECT_EQ(fileBytes(f.gameFile("demo1.dmo")), recording);
        EXPECT_TRUE(f.starter.requests.isEmpty());
        // Handles events still waiting from the run window before the program is restarted or used
        // again.
        QCoreApplication::processEvents();
    }

    // Yes lets the launch replace it, and asks no more.
    core::Program& p = f.program();
    f.prompts.clear();
    f.prompts.expectMessage("Unsaved Demo", Answer::Yes);
    p.window<launch::runduke>().showModal();
    p.window<launch::runduke>().Form_Activate();
    // Exactly one request: the launches answered with No have added none.
    EXPECT_EQ(f.starter.requests.size(), 1);
    EXPECT_EQ(fileBytes(f.gameFile("demo1.dmo")), fileBytes(f.gameFile("demos/ROOFTOP.DMO")));
    EXPECT_TRUE(f.prompts.allAnswered());
}

// DOSBox creates the recording in capitals; the boxes name it so, as a file manager shows it.
TEST(Demos, BoxesNameTheRecordingAsItIsOnDisk) {
    ProgramFixture f;
    f.startUp();
    const QString onDisk = f.gameFile("DEMO1.DMO");
    writeBytes(onDisk, QByteArray(4096, 'r'));
    f.prompts.expectMessage("Save Demo?", Answer::Yes)
        .expectInput(QStringLiteral("boss"))
        .expectMessage("Demo not saved");
    {
        testsupport::FileSizeLimit nearlyFull(1024);
        promptfordemo(f.program());
    }
    core::Program& p = f.program();
    p.part<launch::LaunchPage>().Demolist[0]->setCurrentIndex(1);
    p.share<launch::LaunchState>().SPPlainLaunch = true;
    f.prompts.expectMessage("Unsaved Demo", Answer::No);
    p.window<launch::runduke>().showModal();
    p.window<launch::runduke>().Form_Activate();
    ASSERT_TRUE(f.prompts.allAnswered());
    // The prompts are not cleared in between. Boxes 0 and 1 are the save question and the name, 2
    // the failed save and 3 the warning at the launch.
    for (const int box : {2, 3}) {
        const QString text = f.prompts.shown()[box].text;
        EXPECT_TRUE(text.contains(onDisk)) << text.toStdString();
        // The lower-case path must not appear either, as no file of that spelling exists on disk.
        EXPECT_FALSE(text.contains(f.gameFile("demo1.dmo"))) << text.toStdString();
    }
    QCoreApplication::processEvents();
}

// ---- clean-up and restore -----------------------------------------------------------------

TEST(GameFolderCleanup, ToolsMenuAsksFirstAndCleansOnYes) {
    ProgramFixture f;
    f.startUp(); // keeps the game's own files in Back
    core::Program& p = f.program();
    core::Preferform& pref = p.window<core::Preferform>();
    // Turns all the cleaning choices off and then a single one on, so the outcome does not depend
    // on the defaults.
    for (QCheckBox* box : {pref.Check2, pref.Check3, pref.Check4, pref.Check7, pref.Check8})
        box->setChecked(false);
    pref.Check2->setChecked(true);
    writeBytes(f.mapFolder() + "/A.MAP", "a level");
    // Copied through the launch's own file service, which marks the map as put there by a launch.
    // MINE.MAP is written directly and so counts as the player's.
    launchFiles(launchServices(p)).copy(f.mapFolder() + "/A.MAP", f.gameFile("E1L1.MAP"), {});
    writeBytes(f.gameFile("MINE.MAP"), "the player's");
    writeBytes(f.gameFile("GAME.CON"), "edited");

    const QString title = "Clean up game directory!";
    f.prompts.expectMessage(title, Answer::No);
    app::mainWindow(p).mnuCleanUpGameDirectory->trigger();
    EXPECT_TRUE(QFile::exists(f.gameFile("E1L1.MAP")));
    EXPECT_EQ(fileBytes(f.gameFile("GAME.CON")), "edited");
    EXPECT_EQ(f.prompts.shown()[0].text,
              "You are about to delete files from the game directory, do you wish to proceed?");
    EXPECT_EQ(f.prompts.shown()[0].buttons, Buttons::YesNoDefaultNo);

    f.prompts.clear();
    // The question and the closing note have the same title, so two boxes are expected. Only the
    // first needs an answer.
    f.prompts.expectMessage(title, Answer::Yes).expectMessage(title);
    app::mainWindow(p).mnuCleanUpGameDirectory->trigger();
    EXPECT_FALSE(QFile::exists(f.gameFile("E1L1.MAP"))) << "a launch put it there";
    EXPECT_EQ(fileBytes(f.gameFile("MINE.MAP")), "the player's");
    // The edited script is back to the content delivered with the game.
    EXPECT_EQ(fileBytes(f.gameFile("GAME.CON")),
              fileBytes(testsupport::sourceDataFolder() + "/demo/game/GAME.CON"));
    EXPECT_EQ(f.prompts.shown()[1].text, "Directory cleaned! Press Ok to continue...");
}

// The game's scripts come back under the names the game folder gave them.
TEST(GameFolderCleanup, TheGamesFilesComeBackUnderTheirOwnNames) {
    ProgramFixture f;
    f.startUp();
    core::Program& p = f.program();
    p.window<core::Preferform>().Check3->setChecked(true); // "*.CON"
    f.prompts.expectMessage("Clean up game directory!", Answer::Yes)
        .expectMessage("Clean up game directory!");
    app::mainWindow(p).mnuCleanUpGameDirectory->trigger();
    // The comparison is exact, so a script restored in another case, or a second one beside it,
    // would fail here.
    EXPECT_EQ(platform::dosfs::list(f.gameFolder(), "*.CON"),
              QStringList({"DEFS.CON", "GAME.CON", "USER.CON"}));

    // With the files gone there is no name on disk to take over, so the restore has to know the
    // right spelling itself.
    for (const char* name : {"GAME.CON", "DUKE3D.CFG"})
        QFile::remove(f.gameFile(name));
    f.prompts.expectMessage("Retore Configuration", Answer::Yes)
        .expectMessage("Retore Configuration");
    app::mainWindow(p).mnuRestoreCONs->trigger();
    EXPECT_EQ(platform::dosfs::list(f.gameFolder(), "*.CON"),
              QStringList({"DEFS.CON", "GAME.CON", "USER.CON"}));
    EXPECT_EQ(platform::dosfs::list(f.gameFolder(), "*.CFG"), QStringList{"DUKE3D.CFG"});
    EXPECT_TRUE(f.prompts.allAnswered());
}

// With AutoClean set, the cleaning runs within startUp() and shows no box, neither the question
// nor the closing note.
TEST(GameFolderCleanup, RunsAtStartUpWhenChosen) {
    ProgramFixture f;
    f.settings.set("Preferences", "AutoClean", "1");
    f.settings.set("Preferences", "CleanRTS", "1");
    // Written before start-up, because the cleaning is over when startUp() returns.
    writeBytes(f.gameFile("EXTRA.RTS"), "x");
    writeBytes(f.gameFile("DN3DGAME.CON"), "x");
    f.startUp();
    EXPECT_EQ(fileBytes(f.gameFile("EXTRA.RTS")), "x") << "the player's";
    EXPECT_FALSE(QFile::exists(f.gameFile("DN3DGAME.CON"))); // "CleanCON" is on at a first start
    // The RTS cleaning leaves the game's own file in place, as it is restored afterwards.
    EXPECT_TRUE(platform::dosfs::isFile(f.gameFile("DUKE.RTS"))) << "back from the Back folder";
    EXPECT_TRUE(f.prompts.shown().isEmpty());
}

// A restore has to cover both the files and their copies in memory, or the program would go on
// with the old settings.
TEST(GameFolderCleanup, RestoreBringsBackTheSetupFileAndReadsTheBuffersAgain) {
    ProgramFixture f;
    f.startUp();
    core::Program& p = f.program();
    // Read after startUp(), so these are the contents the program itself works with.
    const QByteArray original = fileBytes(f.gameFile("DUKE3D.CFG"));
    const QByteArray commit = fileBytes(f.gameFile("COMMIT.DAT"));
    writeBytes(f.gameFile("DUKE3D.CFG"), "[Setup]\r\nchanged\r\n");
    writeBytes(f.gameFile("COMMIT.DAT"), "[Commit]\r\nSOCKETNUMBER = abc\r\n");
    // The memory copy is given a text that neither file holds, so it can be told whether it was
    // left alone or read anew.
    p.core().buffers.DukeCFGBuffer.setText("edited in memory");

    const QString title = "Retore Configuration";
    f.prompts.expectMessage(title, Answer::No);
    app::mainWindow(p).mnuRestoreCONs->trigger();
    // After No, both the memory copy and the files are as they were changed above.
    EXPECT_EQ(p.core().buffers.DukeCFGBuffer.text(), "edited in memory");
    EXPECT_EQ(fileBytes(f.gameFile("DUKE3D.CFG")), "[Setup]\r\nchanged\r\n");
    EXPECT_EQ(f.prompts.shown()[0].text,
              "This will copy the backup of the original game files, do you wish to proceed?");

    f.prompts.clear();
    f.prompts.expectMessage(title, Answer::Yes).expectMessage(title);
    app::mainWindow(p).mnuRestoreCONs->trigger();
    EXPECT_EQ(fileBytes(f.gameFile("DUKE3D.CFG")), original);
    // Each byte of the file becomes one character, so the original is converted from Latin-1 for
    // the comparison.
    EXPECT_EQ(p.core().buffers.DukeCFGBuffer.text(), QString::fromLatin1(original));
    EXPECT_EQ(fileBytes(f.gameFile("COMMIT.DAT")), commit) << "a bad connection value is undone";
    EXPECT_EQ(p.core().buffers.commitdatbuffer.text(), QString::fromLatin1(commit));
    EXPECT_EQ(f.prompts.shown()[1].text, "Original Game configuration restored!");
}

TEST(GameFolderCleanup, AFileTheBackFolderLacksIsReportedOnce) {
    ProgramFixture f;
    f.startUp();
    core::Program& p = f.program();
    // Asks for the folder that holds the originals of this very game folder, instead of assuming
    // where it lies below BackPath.
    const QString kept = launch::originalsFolder(p.core().BackPath, f.gameFolder(), false).path;
    // Taking away the kept copy leaves the restore without a source for this one file.
    ASSERT_TRUE(QFile::remove(kept + "/DUKE3D.CFG"));
    const QByteArray current = fileBytes(f.gameFile("DUKE3D.CFG"));

    // Three boxes are expected: the question, one report for the absent file, and the closing
    // note, since the restore goes on with the rest.
    f.prompts.expectMessage("Retore Configuration", Answer::Yes)
        .expectMessage(core::messages::kTitleMissingFile)
        .expectMessage("Retore Configuration");
    app::mainWindow(p).mnuRestoreCONs->trigger();

    EXPECT_EQ(f.prompts.shown()[1].text, core::messages::missingFile(kept + "/Duke3d.cfg"));
    // The setup file in use must not be removed or emptied when there is nothing to replace it
    // with.
    EXPECT_EQ(fileBytes(f.gameFile("DUKE3D.CFG")), current);
    EXPECT_TRUE(f.prompts.allAnswered());
}
