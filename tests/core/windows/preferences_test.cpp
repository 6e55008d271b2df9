/*
 * Exercises the Preferences window inside a started program and checks which edits reach the
 * shared values, the stored settings and the other pages. Folders and launch modes are held in the
 * window until OK stores them, while the button bar options act on the main window's menu at once
 * and so have to be undone by a cancel. Showing the window fills it again from the shared values,
 * which is why several tests close it and show it anew. Prompts are answered from a queue in the
 * order they are asked.
 */
#include "app/BRENVAMain.h"
#include "app/settings_io.h"
#include "app/shell.h"
#include "core/messages.h"
#include "core/windows/Preferform.h"
#include "launch/launch_state.h"
#include "launch/windows/LaunchPage.h"
#include "maps/windows/MapsPage.h"
#include "platform/gui/list_boxes.h"
#include "support/gui/covering_dialog.h"
#include "support/gui/program_fixture.h"
#include "support/gui/window_driving.h"
#include "support/qt_printers.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

using core::Preferform;
using testsupport::ProgramFixture;

namespace {

// A started program with its Preferences window shown and activated.
struct Shown {
    // Declared before pref because pref is bound to a window of this program: members are built in
    // this order and destroyed in reverse.
    ProgramFixture f;
    Preferform& pref;
    // The comma operator makes startUp run before the window is fetched.
    Shown() : pref((f.startUp(), f.program().window<core::Preferform>())) { showAgain(); }
    void showAgain() { EXPECT_TRUE(testsupport::showActive(pref)); }
    // A click, then whatever dialog it showed has closed and the window is active again.
    void click(QWidget* w) {
        QTest::mouseClick(w, Qt::LeftButton);
        // A click on OK or Cancel may have closed the window; waiting for it to become active
        // again would then time out.
        if (pref.isVisible()) {
            EXPECT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == &pref; }));
        }
    }
    // A failed ASSERT leaves just this function, not the test that called it.
    void openTab(int i) {
        testsupport::clickTab(*pref.SSTab1, pref.SSTab1->widget(i));
        ASSERT_EQ(pref.SSTab1->currentIndex(), i);
    }
};

} // namespace

TEST(Preferences, ShowingRefillsTheFoldersAndLaunchModesFromTheSharedValues) {
    Shown s;
    // Closing without OK must drop this text, so the box shows the game folder again at the next
    // showing.
    s.pref.Text6->setText("/typed/but/not/confirmed");
    s.pref.close();
    // Changed while the window is hidden, so the new values can appear only if showing reads them
    // afresh.
    s.f.program().core().paths.MapPath = "/changed/elsewhere";
    s.f.program().share<launch::LaunchState>().SPDOSVMode = false;
    s.showAgain();
    EXPECT_EQ(s.pref.Text6->text(), s.f.gameFolder());
    EXPECT_EQ(s.pref.Text5->text(), "/changed/elsewhere");
    // Option1 and Option2 are a pair for one flag: SPDOSVMode false checks Option2.
    EXPECT_FALSE(s.pref.Option1->isChecked());
    EXPECT_TRUE(s.pref.Option2->isChecked());
}

TEST(Preferences, OkStoresLaunchModesAndFoldersAsTypedSavesAndRearranges) {
    Shown s;
    auto& launch = s.f.program().share<launch::LaunchState>();
    s.pref.Option2->setChecked(true); // single player: DOS Real
    s.pref.Option8->setChecked(true); // map editor: DOS Real
    // The folder does not exist and ends in a space. Both are on purpose: OK has to store the text
    // as typed, neither trimmed nor rejected.
    s.pref.Text6->setText("/no/such/game folder ");
    s.pref.Text2->setText("/sessions/elsewhere");
    s.pref.Option9->setChecked(true);
    // The new game folder is read at once: it has neither file.
    s.f.prompts.expectMessage(core::messages::kTitleMissingGameFile)
        .expectMessage(core::messages::kTitleMissingGameFile);
    s.pref.Command2->click();

    // The two modes that were switched turn false, and the two left alone stay true, so OK does
    // not mix up the flags.
    EXPECT_FALSE(launch.SPDOSVMode);
    EXPECT_TRUE(launch.DMDOSVMode);
    EXPECT_TRUE(launch.QSDOSVMode);
    EXPECT_FALSE(launch.BDDOSVMode);
    EXPECT_EQ(s.f.program().core().paths.Duke3DPath, "/no/such/game folder ");
    EXPECT_EQ(s.f.program().core().paths.SessionPath, "/sessions/elsewhere");
    // Read from the settings and not from memory, which shows that OK saves at once and does not
    // wait for the program to end.
    EXPECT_EQ(s.f.settings.get("Paths", "Duke3DPath"), "/no/such/game folder ");
    EXPECT_EQ(s.f.settings.get("Settings", "SPDOSVMode"), "False");
    EXPECT_FALSE(s.pref.isVisible());
    EXPECT_EQ(app::mainWindow(s.f.program()).buttonBarForm(), core::ButtonBarForm::Text);
}

// Cancel, Escape and the title bar leave every value as it was before the window opened.
TEST(Preferences, CancelEscapeAndCloseRestoreEveryValue) {
    // Each way of leaving gets a fresh program, so a value left over from one cannot hide a fault
    // in the next.
    const struct {
        const char* how;
        std::function<void(Preferform&)> dismiss;
    } ways[] = {
        {"Cancel", [](Preferform& p) { QTest::mouseClick(p.Cancel, Qt::LeftButton); }},
        {"Escape", [](Preferform&) { testsupport::pressKey(Qt::Key_Escape); }},
        {"title bar", [](Preferform& p) { p.close(); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.how);
        Shown s;
        // These values differ from those at start-up. After hide and a new showing they are what a
        // cancel must return to, so a reset to the defaults would fail below.
        s.pref.Text1->setText("/maps/SHOWN.MAP");
        s.pref.Check4->setChecked(true);
        s.pref.hide();
        s.showAgain(); // the values when last shown
        // The state of the bar and boxes is noted here, because the edits below are chosen to
        // differ from whatever it is.
        const auto before = app::mainWindow(s.f.program()).buttonBarForm();
        const bool textButtons = s.pref.Option9->isChecked();
        const bool errors = s.pref.showerrormsg->isChecked();
        const bool splash = s.pref.showsplash->isChecked();
        const int combo = s.pref.Combo1->currentIndex();
        const int players = s.pref.cmbBoxFake->currentIndex();
        s.pref.Text1->setText("/maps/PICKED.MAP");
        s.pref.Option4->setChecked(true);
        s.pref.Check4->setChecked(false); // "Remove all *.RTS files " unticked
        s.pref.Check6->setChecked(true);  // "Fake Multiplayer"
        // Picks an index that is sure to differ: 3 becomes 4, and anything else becomes 3. Without
        // a real change the check after the cancel would prove nothing.
        s.pref.cmbBoxFake->setCurrentIndex(players == 3 ? 4 : 3);
        s.pref.showerrormsg->setChecked(!errors);
        s.pref.showsplash->setChecked(!splash);
        (textButtons ? s.pref.Option10 : s.pref.Option9)->setChecked(true);
        // The same trick for the combo box: 2 becomes 3, and anything else becomes 2.
        s.pref.Combo1->setCurrentIndex(combo == 2 ? 3 : 2);
        s.pref.SSTab1->setCurrentIndex(0);
        // Puts the focus on a control inside the tab, so Escape has to close the window from
        // there. The tab is selected first because a widget on a hidden page cannot take the
        // focus.
        s.pref.Option4->setFocus();
        way.dismiss(s.pref);

        EXPECT_FALSE(s.pref.isVisible());
        EXPECT_EQ(s.pref.Text1->text(), "/maps/SHOWN.MAP");
        EXPECT_TRUE(s.pref.Option3->isChecked());
        EXPECT_TRUE(s.pref.Check4->isChecked());
        EXPECT_FALSE(s.pref.Check6->isChecked());
        EXPECT_EQ(s.pref.cmbBoxFake->currentIndex(), players);
        EXPECT_EQ(s.pref.showerrormsg->isChecked(), errors);
        EXPECT_EQ(s.pref.showsplash->isChecked(), splash);
        EXPECT_EQ(s.pref.Option9->isChecked(), textButtons);
        EXPECT_EQ(s.pref.Combo1->currentIndex(), combo);
        app::BRENVAMain& main = app::mainWindow(s.f.program());
        // The option buttons had already changed this menu check, so the cancel has to set it back
        // along with the window's own controls.
        EXPECT_EQ(main.popupbuttontxt->isChecked(), textButtons);
        // Arranging again makes the bar take its form from the restored values; a leftover edit
        // would show up here.
        main.ArrangeMainWindow();
        EXPECT_EQ(main.buttonBarForm(), before);

        // Nothing of it reaches the settings stored at exit.
        app::SaveSettings(s.f.program());
        // The restart reads the settings back from storage, so an edit that slipped into them
        // would return in the new window.
        s.f.restart();
        s.f.startUp();
        EXPECT_FALSE(s.f.program().window<core::Preferform>().Check6->isChecked());
        EXPECT_TRUE(s.f.program().window<core::Preferform>().Check4->isChecked());
    }
}

TEST(Preferences, ClosingThroughTheTitleBarActsAsCancelAndKeepsTheWindow) {
    Shown s;
    Preferform* before = &s.pref;
    s.pref.Option6->setChecked(true);
    s.pref.Text1->setText("/maps/NEW.MAP");
    const bool errors = s.pref.showerrormsg->isChecked();
    s.pref.showerrormsg->setChecked(!errors);
    s.pref.close();
    EXPECT_FALSE(s.pref.isVisible());
    // The same address means the window was only hidden. It keeps its controls for the next
    // showing, and references to it stay valid.
    EXPECT_EQ(s.f.program().existing<Preferform>(), before);
    EXPECT_TRUE(s.pref.Option5->isChecked());
    EXPECT_EQ(s.pref.Text1->text(), "");
    EXPECT_EQ(s.pref.showerrormsg->isChecked(), errors);
}

// No OK is clicked: the menu checks and the combo box follow the option buttons right away. The
// combo box is usable only with Option10.
TEST(Preferences, OptionButtonsOfTheButtonBarSetComboAndMenuChecks) {
    Shown s;
    app::BRENVAMain& main = app::mainWindow(s.f.program());
    s.pref.Option10->setChecked(true);
    EXPECT_TRUE(s.pref.Combo1->isEnabled());
    EXPECT_TRUE(main.popupbuttonico->isChecked());
    EXPECT_FALSE(main.popupbuttontxt->isChecked());
    s.pref.Option9->setChecked(true);
    EXPECT_FALSE(s.pref.Combo1->isEnabled());
    EXPECT_TRUE(main.popupbuttontxt->isChecked());
    EXPECT_FALSE(main.popupbuttonico->isChecked());
}

TEST(Preferences, SelectMapAndFolderPickers) {
    Shown s;
    // "Select Map": from the map folder; a cancel leaves the box alone.
    s.f.prompts.expectOpenFile(QString("/maps/ARENA.MAP")).expectOpenFile(std::nullopt);
    s.pref.Command1->click();
    EXPECT_EQ(s.pref.Text1->text(), "/maps/ARENA.MAP");
    // For a picker the recorded text is the folder it opened at.
    EXPECT_EQ(s.f.prompts.shown().last().text, s.f.mapFolder());
    s.pref.Command1->click();
    EXPECT_EQ(s.pref.Text1->text(), "/maps/ARENA.MAP");

    // Each "..." starts at its box's folder and fills that box only.
    const std::pair<QPushButton*, QLineEdit*> pickers[] = {{s.pref.Command7, s.pref.Text6},
                                                           {s.pref.Command4, s.pref.Text5},
                                                           {s.pref.Command6, s.pref.Text4},
                                                           {s.pref.Command5, s.pref.Text3},
                                                           {s.pref.Command3, s.pref.Text2}};
    // The first answer picks a folder and the second cancels, so each button is tested for both on
    // its own box.
    for (const auto& [button, box] : pickers) {
        const QString start = box->text();
        // The box's own name makes each path different, so a button wired to the wrong box would
        // be noticed. The folder need not exist.
        const QString chosen = "/picked/" + box->objectName();
        s.f.prompts.expectFolder(chosen).expectFolder(std::nullopt);
        button->click();
        // The pickers share one title, so the starting folder is what tells them apart.
        EXPECT_EQ(s.f.prompts.shown().last().text, start);
        EXPECT_EQ(s.f.prompts.shown().last().title,
                  "Select or create the folder to hold Map files.");
        EXPECT_EQ(box->text(), chosen);
        button->click();
        EXPECT_EQ(box->text(), chosen) << "a cancelled picker changes nothing";
    }
    EXPECT_EQ(s.f.program().core().paths.Duke3DPath, s.f.gameFolder())
        << "folders are stored only by OK";
    EXPECT_TRUE(s.f.prompts.allAnswered());
}

// The pickers' own dialogs close over the window; that must not undo what they chose.
TEST(Preferences, AFolderPickedThroughItsDialogIsKeptAndStoredByOk) {
    Shown s;
    testsupport::coverPromptsWithDialogs(s.f.prompts);
    // An unconfirmed choice made before the pickers open. If the window refilled itself whenever
    // it became active again, this would be lost.
    s.click(s.pref.Option2); // single player: DOS Real, not yet confirmed
    s.openTab(2);
    // Another installation: OK reads its setup files at once.
    const QString game = s.f.root.makeFolder("picked/game");
    // With both files in place OK raises no message; without them it would show one for each
    // missing file.
    for (const char* name : {"DUKE3D.CFG", "COMMIT.DAT"})
        ASSERT_TRUE(QFile::copy(s.f.gameFile(name), game + "/" + name));
    // Answers are used in order: the first goes to the game folder button, the second to the map
    // folder button.
    s.f.prompts.expectFolder(game).expectFolder(QString("/picked/maps"));
    s.click(s.pref.Command7);
    s.click(s.pref.Command4);
    EXPECT_EQ(s.pref.Text6->text(), game);
    EXPECT_EQ(s.pref.Text5->text(), "/picked/maps");
    EXPECT_TRUE(s.pref.Option2->isChecked());

    s.click(s.pref.Command2);
    EXPECT_EQ(s.f.program().core().paths.Duke3DPath, game);
    EXPECT_EQ(s.f.program().core().paths.MapPath, "/picked/maps");
    EXPECT_FALSE(s.f.program().share<launch::LaunchState>().SPDOSVMode);
}

TEST(Preferences, CancelAfterSelectMapRestoresTheMapAndShowingAgainRefillsTheFolders) {
    Shown s;
    testsupport::coverPromptsWithDialogs(s.f.prompts);
    s.openTab(2);
    s.f.prompts.expectFolder(QString("/picked/rts"));
    s.click(s.pref.Command5);
    s.openTab(1);
    s.f.prompts.expectOpenFile(QString("/maps/ARENA.MAP"));
    s.click(s.pref.Command1);
    EXPECT_EQ(s.pref.Text1->text(), "/maps/ARENA.MAP");

    s.click(s.pref.Cancel);
    EXPECT_EQ(s.pref.Text1->text(), "");
    s.showAgain();
    // The map is put back by the cancel itself, but the folder is checked only after the window is
    // shown again, when it is read from the shared paths.
    EXPECT_EQ(s.pref.Text3->text(), s.f.program().core().paths.RTSPath)
        << "an unconfirmed folder is gone when the window is shown again";
    // Guards the line above: had the picked folder leaked into the shared path, both sides would
    // be equal and the comparison would pass.
    EXPECT_NE(s.pref.Text3->text(), "/picked/rts");
}

TEST(Preferences, OkWithANewMapFolderMovesTheMapChoosersThere) {
    Shown s;
    const QString maps = s.f.root.makeFolder("elsewhere/maps");
    s.f.root.write("elsewhere/maps/FAR.MAP", "map");
    launch::LaunchPage& lp = s.f.program().part<launch::LaunchPage>();
    maps::MapsPage& mp = s.f.program().part<maps::MapsPage>();
    // Noted before OK, to compare with later: the RTS list must not be touched by a change of the
    // map folder.
    const QString rts = lp.filelistRTSsp->Path();

    s.openTab(2);
    // Clicks into the box, selects its text and types over it, so the folder arrives by keyboard
    // as a player would enter it.
    QTest::mouseClick(s.pref.Text5, Qt::LeftButton);
    testsupport::pressKey(Qt::Key_A, Qt::ControlModifier);
    testsupport::typeKeys(maps);
    s.click(s.pref.Command2);
    ASSERT_FALSE(s.pref.isVisible());

    // The map choosers span two pages, the launch page and the maps page, and all four must follow
    // the new folder.
    const QList<platform::FileListBox*> lists{lp.FileListMAPsp[0], lp.FileListMAPsp[1],
                                              lp.FileListMAPdm, mp.FileListMap};
    for (platform::FileListBox* list : lists) {
        EXPECT_EQ(list->Path(), maps) << list->objectName().toStdString();
        EXPECT_EQ(list->ListCount(), 1);
        EXPECT_EQ(list->List(0), "FAR.MAP");
    }
    EXPECT_EQ(lp.DirListMAPsp[0]->Path(), maps);
    EXPECT_EQ(lp.filelistRTSsp->Path(), rts) << "an unchanged folder setting moves nothing";

    // Refreshing reads the lists again, which would bring back the old folder if a chooser had
    // kept it somewhere.
    lp.Command15[0]->click();
    for (platform::FileListBox* list : lists)
        EXPECT_EQ(list->Path(), maps) << "Refresh Lists keeps the new folder";
    EXPECT_TRUE(s.f.prompts.allAnswered());
}

// A game, map or RTS folder whose name would change DOSBox's start-up lines is refused at
// once, whether picked or typed; the session and CON folders never reach DOSBox.
TEST(Preferences, FoldersDosBoxCannotMountAreRefusedWhenChosen) {
    Shown s;
    s.openTab(2);
    // The three line breaks would split this one name into four lines, the second of them a mount
    // command.
    const QString evil = "/tmp/x\nmount E /tmp/\necho PWNED>E:\\PWNED.TXT\nrem /game";
    for (auto [button, box] :
         {std::pair{s.pref.Command7, s.pref.Text6}, std::pair{s.pref.Command4, s.pref.Text5},
          std::pair{s.pref.Command5, s.pref.Text3}}) {
        const QString before = box->text();
        // The refusal comes right after the pick, so the message is queued behind the folder and
        // the box must keep its earlier text.
        s.f.prompts.expectFolder(evil).expectMessage("Preferences");
        s.click(button);
        EXPECT_EQ(box->text(), before) << box->objectName().toStdString();
        const QString said = s.f.prompts.shown().last().text;
        EXPECT_TRUE(said.contains(evil) && said.contains("line break")) << said.toStdString();
    }
    s.f.prompts.expectFolder(QString("/picked/a\"quote"));
    s.click(s.pref.Command6);
    EXPECT_EQ(s.pref.Text4->text(), "/picked/a\"quote");

    // Typed: OK keeps the window open and stores nothing.
    s.pref.Text3->setText("/rts/say \"hi\"");
    // A good folder next to a bad one: the map path checked below stays unchanged, so OK tests the
    // folders before it stores any of them.
    s.pref.Text5->setText("/picked/maps");
    s.f.prompts.expectMessage("Preferences");
    s.click(s.pref.Command2);
    EXPECT_TRUE(s.f.prompts.shown().last().text.contains("double quote"));
    EXPECT_TRUE(s.pref.isVisible());
    EXPECT_EQ(s.f.program().core().paths.MapPath, s.f.mapFolder());
    EXPECT_TRUE(s.f.prompts.allAnswered());
}
