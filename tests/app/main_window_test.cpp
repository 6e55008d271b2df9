/*
 * Drives the main window of a complete test program and checks its page switching, button bar
 * layouts, menus, shortcut, help and About box, and title picture. Input arrives in three ways:
 * direct calls of the mouse handlers, triggered menu actions, and simulated clicks and keys.
 * Commands that belong to other windows are replaced by Recorder, which notes their names, so a
 * test can tell which one ran without opening anything. The button bar tests also use the
 * preferences window, because its options decide the form that ArrangeMainWindow builds.
 */
#include "app/BRENVAMain.h"
#include "app/shell.h"
#include "core/windows/Preferform.h"
#include "core/windows/TitlePage.h"
#include "core/windows/aboutfrm.h"
#include "platform/units.h"
#include "support/gui/program_fixture.h"
#include "support/gui/window_driving.h"

#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTest>
#include <QToolBar>
#include <gtest/gtest.h>

using app::BRENVAMain;
using core::ButtonBarForm;
using testsupport::ProgramFixture;

namespace {

// Commands that only record that they ran.
struct Recorder {
    // Names in the order the commands ran. Tests clear it between rows, so a name left over from
    // an earlier row cannot satisfy a check.
    QStringList ran;
    // The functions hold a pointer to this Recorder, so it must neither move nor go away while the
    // window can still run them.
    core::MainWindowCommands commands() {
        core::MainWindowCommands c;
        c.saveSession = [this] { ran << "saveSession"; };
        c.openSession = [this] { ran << "openSession"; };
        c.restoreOriginal = [this] { ran << "restoreOriginal"; };
        c.cleanUpGameFolder = [this] { ran << "cleanUpGameFolder"; };
        c.setDefaultSession = [this] { ran << "setDefaultSession"; };
        c.removeAddon = [this] { ran << "removeAddon"; };
        c.gameConfiguration = [this] { ran << "gameConfiguration"; };
        c.conGroupEditor = [this] { ran << "conGroupEditor"; };
        c.presetTool = [this] { ran << "presetTool"; };
        return c;
    }
};

} // namespace

// Starts each row from the same page and caption, calls the handler of one bar, then compares
// page, caption and command together, so that a switch with a missing or extra side effect is
// noticed.
TEST(MainWindow, PageSwitchingByTabAndToolbarButton) {
    enum Bar { Tab, Button };
    const struct {
        Bar bar;
        // Counted from 1 in both bars, while Qt counts tabs from 0: tab 6 here is position 5 of
        // TabStrip1. Buttons 1, 3, 7 and 10 do nothing when pressed.
        int index;
        BRENVAMain::Page page; // MapsPageIndex with caption "unchanged" means nothing moved
        // Compared letter for letter: tab 5 gives [AddOns] but button 8 gives [Addons]. Tab 6
        // moves to the Launch page and yet leaves the caption alone, while button 9 changes both.
        const char* caption;
        // Empty when no command may run. The recorded names are joined with commas, so a command
        // that ran twice would show up as a difference too.
        const char* command;
    } rows[] = {
        {Tab, 1, BRENVAMain::TitlePageIndex, "Brennvale - [Title]", ""},
        {Tab, 2, BRENVAMain::LaunchPageIndex, "Brennvale - [Launch]", ""},
        {Tab, 3, BRENVAMain::SetupPageIndex, "Brennvale - [Setup]", ""},
        {Tab, 4, BRENVAMain::MapsPageIndex, "Brennvale - [Maps]", ""},
        {Tab, 5, BRENVAMain::AddonsPageIndex, "Brennvale - [AddOns]", ""},
        {Tab, 6, BRENVAMain::LaunchPageIndex, "unchanged", "gameConfiguration"},
        {Tab, 7, BRENVAMain::MapsPageIndex, "unchanged", "conGroupEditor"},
        {Button, 2, BRENVAMain::TitlePageIndex, "Brennvale - [Title]", ""},
        {Button, 4, BRENVAMain::LaunchPageIndex, "Brennvale - [Launch]", ""},
        {Button, 5, BRENVAMain::SetupPageIndex, "Brennvale - [Setup]", ""},
        {Button, 6, BRENVAMain::MapsPageIndex, "Brennvale - [Maps]", ""},
        {Button, 8, BRENVAMain::AddonsPageIndex, "Brennvale - [Addons]", ""},
        {Button, 9, BRENVAMain::LaunchPageIndex, "Brennvale - [Launch]", "gameConfiguration"},
        {Button, 11, BRENVAMain::LaunchPageIndex, "Brennvale - [Launch]", "conGroupEditor"},
        {Button, 1, BRENVAMain::MapsPageIndex, "unchanged", ""},
        {Button, 3, BRENVAMain::MapsPageIndex, "unchanged", ""},
        {Button, 7, BRENVAMain::MapsPageIndex, "unchanged", ""},
        {Button, 10, BRENVAMain::MapsPageIndex, "unchanged", ""},
    };
    ProgramFixture f;
    BRENVAMain& main = app::mainWindow(f.program());
    Recorder recorder;
    main.setCommands(recorder.commands());
    for (const auto& row : rows) {
        SCOPED_TRACE((row.bar == Tab ? "tab " : "button ") + std::to_string(row.index));
        main.showPage(BRENVAMain::MapsPageIndex);
        // Set after showPage, so that it replaces any caption the page change may have left. The
        // rows that lead to Maps, already the page in front, can then still show by the caption
        // that the handler acted.
        main.setWindowTitle("unchanged");
        recorder.ran.clear();
        if (row.bar == Tab)
            main.TabStrip1_MouseDown(BRENVAMain::LeftButton, row.index);
        else
            main.Toolbar1_MouseDown(BRENVAMain::LeftButton, row.index);
        EXPECT_EQ(main.currentPage(), row.page);
        EXPECT_EQ(main.windowTitle(), row.caption);
        EXPECT_EQ(recorder.ran.join(","), row.command);
        // The tab strip marks the page in front, also after the two window tabs.
        EXPECT_EQ(main.TabStrip1->currentIndex(), int(main.currentPage()));
    }
}

TEST(MainWindow, RightClickOnTheButtonBarPopsUpTheMenuAndNeverSwitchesPages) {
    ProgramFixture f;
    BRENVAMain& main = app::mainWindow(f.program());
    main.show();
    // Starts on Setup, so that a wrong switch by the right click on tab 0 would show as a change
    // of page.
    main.showPage(BRENVAMain::SetupPageIndex);

    // Through real mouse clicks on the tab strip: right pops up, left switches.
    QTest::mouseClick(main.TabStrip1, Qt::RightButton, {}, main.TabStrip1->tabRect(0).center());
    EXPECT_EQ(main.currentPage(), BRENVAMain::SetupPageIndex);
    EXPECT_TRUE(main.buttonmnu->isVisible());
    // Closed again so that the later check after the toolbar click sees a newly opened menu and
    // not this one.
    main.buttonmnu->hide();
    // The middle button is tried on the same tab that the left button uses next. The left click
    // then proves that the spot was right and that only the button made the difference.
    QTest::mouseClick(main.TabStrip1, Qt::MiddleButton, {}, main.TabStrip1->tabRect(3).center());
    EXPECT_EQ(main.currentPage(), BRENVAMain::SetupPageIndex);
    QTest::mouseClick(main.TabStrip1, Qt::LeftButton, {}, main.TabStrip1->tabRect(3).center());
    EXPECT_EQ(main.currentPage(), BRENVAMain::MapsPageIndex);
    EXPECT_EQ(main.windowTitle(), "Brennvale - [Maps]");

    // Button 2 leads to the title page when clicked with the left button, so staying on Maps shows
    // that the right button was told apart.
    main.Toolbar1_MouseDown(BRENVAMain::RightButton, 2, QPoint(10, 10));
    EXPECT_EQ(main.currentPage(), BRENVAMain::MapsPageIndex);
    EXPECT_TRUE(main.buttonmnu->isVisible());
    main.buttonmnu->hide();

    // A left click on a toolbar button goes through the button's own click.
    f.program().window<core::Preferform>().Option10->setChecked(true);
    main.ArrangeMainWindow();
    QTest::mouseClick(main.Toolbar1->widgetForAction(main.toolbarButton(5)), Qt::LeftButton);
    EXPECT_EQ(main.currentPage(), BRENVAMain::SetupPageIndex);
    EXPECT_EQ(main.windowTitle(), "Brennvale - [Setup]");
}

// Lays out one window again and again, once for each row, so every row also checks that the form
// before it was completely undone.
TEST(MainWindow, ArrangeMainWindowForEachButtonBarForm) {
    using platform::twips;
    const struct {
        bool text;
        // Index put into Combo1. -1 means no choice and is laid out like 0, at the top. The text
        // row uses 2 to show that the alignment has no effect on the tabs.
        int alignment;
        ButtonBarForm form;
        int width, height; // twips
        const char* side;
        // Position in the list of align items that must carry the tick. For the text row it is not
        // looked at, since the align menu is disabled there.
        int checkedAlignment;
    } rows[] = {
        {true, 2, ButtonBarForm::Text, 9500, 6975, "tabs", -1},
        {false, -1, ButtonBarForm::IconsTop, 9500, 6975, "top", 0},
        {false, 0, ButtonBarForm::IconsTop, 9500, 6975, "top", 0},
        {false, 1, ButtonBarForm::IconsBottom, 9500, 7020, "bottom", 1},
        {false, 2, ButtonBarForm::IconsLeft, 9950, 6465, "left", 2},
        {false, 3, ButtonBarForm::IconsRight, 10000, 6465, "right", 3},
    };
    ProgramFixture f;
    BRENVAMain& main = app::mainWindow(f.program());
    core::Preferform& pref = f.program().window<core::Preferform>();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.side + std::string(" alignment ") + std::to_string(row.alignment));
        (row.text ? pref.Option9 : pref.Option10)->setChecked(true);
        pref.Combo1->setCurrentIndex(row.alignment);
        main.ArrangeMainWindow();
        // isVisible is false for everything in a window that is not shown, so the window has to be
        // up before the checks below.
        main.show();

        EXPECT_EQ(main.buttonBarForm(), row.form);
        EXPECT_EQ(main.design().windowWidth, row.width);
        EXPECT_EQ(main.design().windowHeight, row.height);
        EXPECT_EQ(main.TabStrip1->isVisible(), row.text);
        EXPECT_EQ(main.Toolbar1->isVisible(), !row.text);
        EXPECT_EQ(main.Picture2->isVisible(), !row.text);
        EXPECT_EQ(main.SSPanel1->isVisible(), row.form == ButtonBarForm::IconsTop);
        EXPECT_EQ(main.popupbuttontxt->isChecked(), row.text);
        EXPECT_EQ(main.popupbuttonico->isChecked(), !row.text);
        EXPECT_EQ(main.mnuAlign->menuAction()->isEnabled(), !row.text);
        if (!row.text) {
            // Same order as the indexes of Combo1, so the position in this list can be compared
            // with checkedAlignment; the other three must be unticked.
            const QList<QAction*> aligns{main.mnualigntop, main.mnualignbottom, main.mnualignleft,
                                         main.mnualignright};
            for (int i = 0; i < 4; ++i)
                EXPECT_EQ(aligns[i]->isChecked(), i == row.checkedAlignment) << "align item " << i;
        }

        // Where the bar sits in the window, and the pages clear of it.
        const QRect client = main.client->rect();
        const QRect pages = main.pages->geometry();
        const QRect bar = main.Toolbar1->geometry();
        const std::string side = row.side;
        if (side == "tabs") {
            // Qt's bottom() is the last row inside the rectangle: a strip 25 pixels high at the
            // top ends at 24, and the pages must start at 25.
            EXPECT_EQ(main.TabStrip1->geometry().bottom() + 1, pages.top());
        } else if (side == "top") {
            EXPECT_EQ(bar.top(), 0);
            EXPECT_EQ(bar.width(), client.width());
            EXPECT_EQ(main.Toolbar1->orientation(), Qt::Horizontal);
        } else if (side == "bottom") {
            EXPECT_EQ(bar.bottom(), client.bottom());
            EXPECT_EQ(bar.width(), client.width());
        } else if (side == "left") {
            EXPECT_EQ(bar.left(), 0);
            EXPECT_EQ(main.Toolbar1->orientation(), Qt::Vertical);
        } else {
            EXPECT_EQ(bar.right(), client.right());
            EXPECT_EQ(main.Toolbar1->orientation(), Qt::Vertical);
        }
        if (!row.text) {
            EXPECT_FALSE(bar.intersects(pages));
        }
        // The design holds lengths in twips, and twips() turns them into the pixels that Qt uses.
        EXPECT_EQ(pages.topLeft(),
                  QPoint(twips(main.design().pagesLeft), twips(main.design().pagesTop)));
        EXPECT_LE(pages.bottom(), client.bottom());
    }
}

// Triggers the menu items without opening the menu and follows each choice into the preferences
// and back to the window, from icons to a left alignment and then to text.
TEST(MainWindow, ButtonBarPopupMenuChangesThePreferencesAndTheWindow) {
    ProgramFixture f;
    BRENVAMain& main = app::mainWindow(f.program());
    core::Preferform& pref = f.program().window<core::Preferform>();

    main.popupbuttonico->trigger();
    EXPECT_TRUE(pref.Option10->isChecked());
    EXPECT_FALSE(pref.Option9->isChecked());
    EXPECT_TRUE(pref.Combo1->isEnabled());
    EXPECT_TRUE(main.mnuAlign->menuAction()->isEnabled());
    // The window is never shown in this test, so isVisible would be false; isVisibleTo asks
    // whether the bar would appear along with it.
    EXPECT_TRUE(main.Toolbar1->isVisibleTo(&main));

    main.mnualignleft->trigger();
    EXPECT_EQ(pref.Combo1->currentIndex(), 2);
    EXPECT_EQ(main.buttonBarForm(), ButtonBarForm::IconsLeft);
    EXPECT_TRUE(main.mnualignleft->isChecked());
    EXPECT_FALSE(main.mnualigntop->isChecked());

    main.popupbuttontxt->trigger();
    EXPECT_TRUE(pref.Option9->isChecked());
    EXPECT_FALSE(pref.Combo1->isEnabled());
    EXPECT_TRUE(main.popupbuttontxt->isChecked());
    EXPECT_FALSE(main.popupbuttonico->isChecked());
    EXPECT_FALSE(main.mnuAlign->menuAction()->isEnabled())
        << "no alignment while the text form is in use";
    EXPECT_EQ(main.buttonBarForm(), ButtonBarForm::Text);
    EXPECT_EQ(pref.Combo1->currentIndex(), 2) << "the alignment is kept for the icon form";
}

// Goes from no commands to a full set on the same window, which shows that setCommands updates the
// enabled state in both directions and not only when the window is built.
TEST(MainWindow, CommandsOfOtherWindowsAreDisabledUntilConnected) {
    ProgramFixture f;
    BRENVAMain& main = app::mainWindow(f.program());
    main.setCommands({});
    // The order matters: the items are triggered one after another, and the recorded names are
    // compared as a list in this same order.
    const QList<QAction*> items{main.mnusavesession, main.MnuOpenSession,
                                main.mnuRestoreCONs, main.mnuCleanUpGameDirectory,
                                main.mnudefault,     main.mnuremoveaddon};
    for (QAction* item : items)
        EXPECT_FALSE(item->isEnabled()) << qPrintable(item->objectName());
    // Positions 5 and 6 are the tabs that the handlers know as 6 and 7.
    EXPECT_FALSE(main.TabStrip1->isTabEnabled(5));
    EXPECT_FALSE(main.TabStrip1->isTabEnabled(6));
    EXPECT_FALSE(main.toolbarButton(9)->isEnabled());
    EXPECT_FALSE(main.toolbarButton(11)->isEnabled());
    EXPECT_EQ(main.TabStrip1->tabText(5), "Game Configuration");
    EXPECT_EQ(main.toolbarButton(11)->toolTip(), "CON Group Editor");

    Recorder recorder;
    main.setCommands(recorder.commands());
    for (QAction* item : items) {
        EXPECT_TRUE(item->isEnabled());
        // Qt ignores trigger() on a disabled action, so a name is recorded only if the item really
        // was enabled.
        item->trigger();
    }
    EXPECT_EQ(recorder.ran, QStringList({"saveSession", "openSession", "restoreOriginal",
                                         "cleanUpGameFolder", "setDefaultSession", "removeAddon"}));
}

// The modifiers must match exactly: adding Ctrl to Shift+F8 must stop it, just as leaving out
// Shift does.
TEST(MainWindow, ShiftF8AloneOpensThePresetTool) {
    const struct {
        Qt::KeyboardModifiers modifiers;
        Qt::Key key;
        bool opens;
    } rows[] = {
        {Qt::ShiftModifier, Qt::Key_F8, true},
        {Qt::NoModifier, Qt::Key_F8, false},
        {Qt::ShiftModifier | Qt::ControlModifier, Qt::Key_F8, false},
        {Qt::ShiftModifier, Qt::Key_F7, false},
    };
    ProgramFixture f;
    BRENVAMain& main = app::mainWindow(f.program());
    Recorder recorder;
    main.setCommands(recorder.commands());
    main.show();
    for (const auto& row : rows) {
        recorder.ran.clear();
        // Pressed in a control of a page: the window sees the key first.
        QTest::keyClick(app::mainWindow(f.program()).pages, row.key, row.modifiers);
        EXPECT_EQ(recorder.ran.contains("presetTool"), row.opens)
            << int(row.modifiers) << " " << row.key;
    }
}

TEST(MainWindow, HelpAndAboutCommands) {
    ProgramFixture f;
    BRENVAMain& main = app::mainWindow(f.program());
    main.mnuContents->trigger();
    main.mnuBuild->trigger();
    EXPECT_EQ(f.help.shown, QStringList({"BRENVA.HLP#", "BUILDHELP.HLP#"}));

    main.mnuAbout->trigger();
    // existing() returns null when there is no such window, where window() would hand one out.
    // That lets the test see that the box is gone.
    core::aboutfrm* about = f.program().existing<core::aboutfrm>();
    ASSERT_NE(about, nullptr);
    EXPECT_TRUE(about->isVisible());
    EXPECT_EQ(about->windowTitle(), "About Brennvale");
    EXPECT_FALSE(about->Picture->pixmap().isNull());
    main.mnuAbout->trigger();
    EXPECT_EQ(f.program().existing<core::aboutfrm>(), about) << "a second About shows the same box";

    // Closed through its title bar it is discarded; the next About builds it afresh.
    about->close();
    // Lets work queued by the close finish before the box is looked up. `about` must not be used
    // from here on, because the box it pointed to has been discarded.
    QCoreApplication::processEvents();
    EXPECT_EQ(f.program().existing<core::aboutfrm>(), nullptr);
    main.mnuAbout->trigger();
    ASSERT_NE(f.program().existing<core::aboutfrm>(), nullptr);
    EXPECT_TRUE(f.program().existing<core::aboutfrm>()->isVisible());

    // Escape closes it as the title bar does.
    ASSERT_TRUE(testsupport::showActive(*f.program().existing<core::aboutfrm>()));
    testsupport::pressKey(Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_EQ(f.program().existing<core::aboutfrm>(), nullptr);
}

TEST(MainWindow, TitlePageShowsTheTitlePictureOfTheProgramFolder) {
    ProgramFixture f;
    core::TitlePage& title = f.program().part<core::TitlePage>();
    const QImage expected(f.programFolder() + "/pictures/title.png");
    // Without this, a picture that failed to load could equal an empty one on the page and the
    // test would pass.
    ASSERT_FALSE(expected.isNull());
    const QImage shown = title.TitlePicture->pixmap().toImage();
    // QImage compares the format as well as the pixels, and the way through a pixmap can change
    // the format, so both sides are brought to the same one first.
    EXPECT_EQ(shown.convertToFormat(QImage::Format_ARGB32),
              expected.convertToFormat(QImage::Format_ARGB32));
}
