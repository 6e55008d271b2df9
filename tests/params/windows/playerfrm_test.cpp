/*
 * Checks how the parameter window, the shared preset tables and the game's scripts stay in step.
 * The ParamWindow tests write small preset files, load them and drive the window's controls,
 * comparing the stored value with the thumb, the text box and the Apply button. Activating the
 * window or pressing Apply fixes the values that Cancel returns to. The later tests start the
 * whole program with the shipped presets and follow a value from the user script through the
 * window to the script written for a launch.
 */
#include "app/BRENVAMain.h"
#include "app/shell.h"
#include "core/windows/Preferform.h"
#include "core/windows/Program.h"
#include "launch/launch_state.h"
#include "launch/windows/LaunchPage.h"
#include "launch/windows/runduke.h"
#include "params/params_state.h"
#include "params/windows/params_steps.h"
#include "params/windows/playerfrm.h"
#include "platform/gui/electronic_display.h"
#include "support/game_scripts.h"
#include "support/gui/program_fixture.h"
#include "support/gui/window_driving.h"
#include "support/preset_builder.h"

#include <QCheckBox>
#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace params;
using testsupport::PresetFields;
using testsupport::presetFileBytes;

namespace {

// A program whose dat folder holds a few small preset files; their stored values (7)
// differ from the defaults so that the reset can be seen.
class ParamWindow : public ::testing::Test {
  protected:
    // Counts are first set to -1, no records, so files not written below count as empty. The
    // player parameters cover different cases: a negative minimum, a large maximum, a range wholly
    // below 0, and SAME, whose default 100 equals HEALTH's.
    void SetUp() override {
        counts().last.fill(-1);
        writePreset(0, {{"HEALTH", "Health", 7, 0, 250, 100},
                        {"ARMOUR", "Armour", 7, -50, 50, 10},
                        {"BIG", "Big", 7, 0, 1000, 500},
                        {"NEG", "Negative", 7, -999, -150, -200},
                        {"SAME", "Same as health", 7, 0, 999, 100}});
        writePreset(1, {{"ITEM", "Item", 7, 0, 99, 5}});
        writePreset(presetPosition(PresetTable::Mon, 0), {{"TROOP", "Trooper", 7, 1, 9999, 30}});
        writePreset(presetPosition(PresetTable::Weap, 0), {{"KNEE", "Knee", 7, 0, 999, 10}});
        writePreset(presetPosition(PresetTable::Misc, 0), {{"BLIMP", "Blimp", 7, 0, 32000, 2048}});
        writePreset(presetPosition(PresetTable::Misc, 5), {{"HIDDEN", "Hidden", 7, 0, 10, 3}});
    }

    // The count must match the file: one record stores 0. A call has to come before the load that
    // is to see it.
    void writePreset(int position, const QList<PresetFields>& records) {
        QFile file(f.dataFolder() + "/dat/" + presetDataFileName(position));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(presetFileBytes(records));
        counts().last[position] = std::int16_t(records.size() - 1);
    }

    DatCounts& counts() { return f.program().share<params::ParamsState>().datCounts; }
    DatPresetTables& tables() { return f.program().share<params::ParamsState>().tables; }
    DatPresetRecord& plyr(int k) { return tables().PlyrParams[0][k]; }

    // The presets read, then the window opened on them.
    playerfrm& load() {
        // Reading resets each value to its default, so a second call in the same test starts again
        // from the defaults rather than from earlier edits.
        LoadDatPresets(f.program());
        return f.program().window<params::playerfrm>();
    }

    // Loaded, activated, the player tab in front with its k-th parameter selected.
    playerfrm& ready(int k = 0) {
        playerfrm& w = load();
        w.SSTab1->setCurrentIndex(playerfrm::PlayerTab);
        w.Plyrlist->setCurrentRow(k);
        // Activation comes last: it takes the current values as the ones Cancel goes back to and
        // switches Apply off, which the selection above may have switched on.
        w.Form_Activate();
        return w;
    }

    testsupport::ProgramFixture f;
};

} // namespace

TEST_F(ParamWindow, LoadFillsEveryTabAndResetsEveryValueToItsDefault) {
    playerfrm& w = load();
    EXPECT_FALSE(w.isVisible()) << "created hidden";
    EXPECT_EQ(w.windowTitle(), "Game Configuration");
    EXPECT_EQ(w.SSTab1->currentIndex(), playerfrm::MiscTab);

    EXPECT_EQ(w.plyrcmb->currentIndex(), 0);
    ASSERT_EQ(w.Plyrlist->count(), 5);
    // The list keeps the blank padding of the file, while the label below shows the title trimmed.
    EXPECT_EQ(w.Plyrlist->item(0)->text(), padPresetText("Health")) << "titles as stored";
    EXPECT_EQ(w.Plyrlist->currentRow(), 0);
    EXPECT_EQ(w.PlyrScroll->minimum(), 0);
    EXPECT_EQ(w.PlyrScroll->maximum(), 250);
    EXPECT_EQ(w.PlyrScroll->value(), 100);
    EXPECT_EQ(w.PlyrText->text(), "100");
    EXPECT_EQ(w.plyrlabel->text(), "Health");
    EXPECT_EQ(w.montext->text(), "30");
    EXPECT_EQ(w.weaptext->text(), "10");
    EXPECT_EQ(w.misctext->text(), "2048");

    walkPresets(counts(), [&](int position, int k) {
        const DatPresetRecord& r = tables().row(position)[k];
        EXPECT_EQ(r.value, r.defaultValue) << trimBlanks(r.name).toStdString();
    });
    EXPECT_EQ(tables().MiscParams[5][0].value, 3) << "the file without an entry is reset too";

    // The misc list has no entry for the sixth misc file; its last entry plays its caption.
    ASSERT_EQ(w.misccmb->count(), 5);
    // Index 4 is the last entry. Its file count is still -1 from the setup, so the list empties
    // and no selection follows that could change the text box.
    w.selectCategory(playerfrm::MiscTab, 4);
    EXPECT_EQ(w.misccmb->currentText(), "Many Others!");
    EXPECT_EQ(w.moEDisp->caption(), "Other Stuff - Coming Soon");
    EXPECT_EQ(w.moEDisp->container(), w.plyrPic);
    EXPECT_EQ(w.misclist->count(), 0) << "a file without records shows an empty list";
    EXPECT_EQ(w.misctext->text(), "2048") << "nothing selected, the box keeps its text";
}

TEST_F(ParamWindow, AFailedLoadReportsAndLeavesTheValuesAsStored) {
    f.program().window<core::Preferform>().showerrormsg->setChecked(true);
    // Claims 32 records where the file holds one, so the read fails at this file. Player files
    // were read before it and keep the stored 7, since the reset waits for a read that succeeds;
    // weapon files come after it.
    counts().last[presetPosition(PresetTable::Mon, 0)] = 31;
    f.prompts.expectMessage("Non-Fatal Error", platform::Answer::Yes);

    LoadDatPresets(f.program());
    ASSERT_EQ(f.prompts.shown().size(), 1);
    EXPECT_TRUE(f.prompts.shown()[0].text.startsWith(
        "Load Addon Error: CONDAT1 - Addons May not function correctly!\r"));
    EXPECT_EQ(f.program().existing<playerfrm>(), nullptr) << "no category was selected";
    EXPECT_EQ(plyr(0).value, 7) << "values not reset";
    EXPECT_EQ(trimBlanks(tables().WeapParams[0][0].name), "") << "files after the failure not read";
}

TEST_F(ParamWindow, ValueBoxRules) {
    struct Case {
        const char* what;
        int k; // parameter of plyr1
        const char* typed;
        int value;
        const char* text;
        int alerts;
    };
    // The limits come from the setup: HEALTH allows 0 to 250, so 300 falls back to 100 rather than
    // stopping at 250. In the last case an empty box reads 0, which lies above NEG's maximum of
    // -150, so the default -200 goes in with an alert.
    const Case cases[] = {
        {"in range", 0, "150", 150, "150", 0},
        {"halves to even, down", 0, "12.5", 12, "12", 0},
        {"halves to even, up", 0, "13.5", 14, "14", 0},
        {"above the maximum gives the default", 0, "300", 100, "100", 1},
        {"below the minimum gives the default", 0, "-1", 100, "100", 1},
        {"empty stores 0", 0, "", 0, "0", 0},
        {"no leading digit reads as 0", 0, "abc", 0, "0", 0},
        {"negative range", 1, "-20", -20, "-20", 0},
        {"0 outside the limits gives the default", 3, "", -200, "-200", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        playerfrm& w = ready(c.k);
        ASSERT_FALSE(w.Command4->isEnabled());
        const int alertsBefore = w.alertsSounded();
        // Setting the text acts as typing does: the value is stored at once, and the thumb and the
        // text are set from it, so 12.5 ends as 12 in both.
        w.PlyrText->setText(QString::fromLatin1(c.typed));
        EXPECT_EQ(plyr(c.k).value, c.value);
        EXPECT_EQ(w.PlyrScroll->value(), c.value);
        EXPECT_EQ(w.PlyrText->text(), c.text);
        EXPECT_EQ(w.alertsSounded() - alertsBefore, c.alerts);
        EXPECT_TRUE(w.Command4->isEnabled());
    }
}

TEST_F(ParamWindow, ScrollStepsFollowTheMaximumAndStayPositive) {
    playerfrm& w = ready();
    // Steps come from the size of the maximum: 250 gives 2 and 10, 50 falls under 100 and gives 1
    // and 2, and NEG's -150 gives 1 and 6 although it is negative.
    const struct {
        int k;
        int small;
        int large;
    } cases[] = {{0, 2, 10}, {1, 1, 2}, {2, 10, 40}, {3, 1, 6}};
    for (const auto& c : cases) {
        w.Plyrlist->setCurrentRow(c.k);
        EXPECT_EQ(w.PlyrScroll->singleStep(), c.small) << c.k;
        EXPECT_EQ(w.PlyrScroll->pageStep(), c.large) << c.k;
    }
    // An arrow click moves the value through the editor rules.
    w.Plyrlist->setCurrentRow(0);
    w.PlyrScroll->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(plyr(0).value, 102);
    EXPECT_EQ(w.PlyrText->text(), "102");
}

TEST_F(ParamWindow, SelectingAParameterThatDiffersFromBothControlsEnablesApplyOnly) {
    playerfrm& w = ready(0); // position and text 100
    // Row 1 holds 10 while both controls show 100, so both change; that alone enables Apply, with
    // neither stored value altered.
    w.Plyrlist->setCurrentRow(1);
    EXPECT_TRUE(w.Command4->isEnabled());
    EXPECT_EQ(plyr(0).value, 100);
    EXPECT_EQ(plyr(1).value, 10);
    EXPECT_EQ(w.PlyrText->text(), "10");

    // A parameter with the value already shown changes no control and enables nothing...
    w.Plyrlist->setCurrentRow(0);
    w.Form_Activate();
    // Both parameters hold 100, and a Qt control set to the value it already has sends no change
    // signal. Code that waited for such a signal to end its own update would take the user's next
    // edit for it and lose the 5.
    w.Plyrlist->setCurrentRow(4);
    EXPECT_FALSE(w.Command4->isEnabled());
    EXPECT_EQ(w.plyrlabel->text(), "Same as health");
    // ...and the user's very next edit still counts.
    w.PlyrText->setText("5");
    EXPECT_EQ(plyr(4).value, 5);
    EXPECT_TRUE(w.Command4->isEnabled());
}

TEST_F(ParamWindow, DefaultButtonAndDoubleClickRestoreTheShownParameter) {
    playerfrm& w = ready();
    w.PlyrText->setText("150");
    w.defaultcmd[playerfrm::PlayerTab]->click();
    EXPECT_EQ(plyr(0).value, 100);
    EXPECT_EQ(w.PlyrText->text(), "100");

    w.PlyrText->setText("42");
    QTest::mouseDClick(w.PlyrText, Qt::LeftButton);
    EXPECT_EQ(plyr(0).value, 100);
    EXPECT_EQ(w.PlyrScroll->value(), 100);
}

// A value outside the limits rests the thumb on a limit; when that limit is the default,
// "&Default" still puts the default in.
TEST_F(ParamWindow, DefaultReplacesAValueOutsideTheLimitsWhereverTheThumbRests) {
    writePreset(presetPosition(PresetTable::Weap, 1), {{"SHRINK", "Shrinker", 7, 0, 999, 0}});
    playerfrm& w = load();
    // Has to follow load(), because loading would reset the value to the default 0.
    tables().WeapParams[1][0].value = -5; // as the game's script gives it
    ASSERT_TRUE(testsupport::showActive(w));
    testsupport::clickTab(*w.SSTab1, w.SSTab1->widget(playerfrm::WeaponTab));
    testsupport::chooseEntry(*w.Weapcmb, "Pistol");
    ASSERT_EQ(w.weaptext->text(), "-5");
    // The thumb cannot go below the minimum, so -5 shows as 0, which is also the default. Setting
    // it to 0 again sends no signal, and the click on Default has to store the value without one.
    ASSERT_EQ(w.weapscroll->value(), 0);
    QTest::mouseClick(w.defaultcmd[playerfrm::WeaponTab], Qt::LeftButton);
    EXPECT_EQ(tables().WeapParams[1][0].value, 0);
    EXPECT_EQ(w.weaptext->text(), "0");
    EXPECT_EQ(w.weaplabel->text(), "Shrinker");
    w.hide();
}

TEST_F(ParamWindow, DraggingTheThumbFollowsInTheValueBox) {
    playerfrm& w = load();
    w.SSTab1->setCurrentIndex(playerfrm::MonsterTab);
    // With the slider marked as down, setSliderPosition reports the move as a drag would, before
    // any release.
    w.monscroll->setSliderDown(true);
    w.monscroll->setSliderPosition(400);
    EXPECT_EQ(w.montext->text(), "400");
    EXPECT_EQ(tables().MonParams[0][0].value, 400);

    // While the window sets its own controls, a drag on the monster tab is not the user's.
    w.firstime = true;
    // The thumb is moved to 500 but the text box stays at 400, so the flag keeps the move out of
    // the box.
    w.monscroll->setSliderPosition(500);
    EXPECT_EQ(w.montext->text(), "400");
    w.monscroll->setSliderDown(false);
}

TEST_F(ParamWindow, CancelReturnsToTheLastApplyOkAndCloseKeepEdits) {
    playerfrm& w = ready();
    w.show();
    w.PlyrText->setText("150");
    w.Command4->click(); // Apply
    EXPECT_FALSE(w.Command4->isEnabled());
    EXPECT_EQ(w.alertsSounded(), 1);

    // Three files now differ from the state at Apply. Cancel brings back 150 in the shown one and
    // the defaults 5 and 3 in the others, because those had not been edited when Apply was
    // pressed.
    w.PlyrText->setText("200");
    tables().PlyrParams[1][0].value = 50; // another file, not shown
    tables().MiscParams[5][0].value = 9;  // the file without an entry
    w.Command1->click();                  // Cancel
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(plyr(0).value, 150);
    EXPECT_EQ(w.PlyrText->text(), "150");
    EXPECT_EQ(tables().PlyrParams[1][0].value, 5);
    EXPECT_EQ(tables().MiscParams[5][0].value, 3);

    // Shown again from the main window's tab strip or button bar; Ok and the title-bar
    // close only hide it, keeping the edits.
    app::BRENVAMain& main = app::mainWindow(f.program());
    for (const bool byTab : {true, false}) {
        // Minimized first, so that the main window's controls have to restore the window as well
        // as show it.
        w.showMinimized();
        if (byTab)
            main.TabStrip1_MouseDown(app::BRENVAMain::LeftButton, 6);
        else
            main.Toolbar1_MouseDown(app::BRENVAMain::LeftButton, 9);
        EXPECT_TRUE(w.isVisible());
        EXPECT_FALSE(w.isMinimized());
        w.PlyrText->setText("60");
        if (byTab)
            w.Command3->click();
        else
            w.close();
        EXPECT_FALSE(w.isVisible());
        EXPECT_EQ(plyr(0).value, 60);
        // The same window object is found again: leaving hides it and does not destroy it.
        EXPECT_EQ(f.program().existing<playerfrm>(), &w);
    }
}

TEST_F(ParamWindow, EscapeDoesWhatCancelDoes) {
    playerfrm& w = ready();
    ASSERT_TRUE(testsupport::showActive(w));
    w.PlyrText->setFocus();
    // Selecting all makes the typing replace 100 instead of adding to it. The box is read as the
    // text changes, and 2, 20 and 200 all lie within 0 to 250, so no step falls back to the
    // default.
    w.PlyrText->selectAll();
    testsupport::typeKeys("200");
    ASSERT_EQ(plyr(0).value, 200);
    testsupport::pressKey(Qt::Key_Escape);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(plyr(0).value, 100) << "the edit since the window became active is undone";
    EXPECT_EQ(f.program().existing<playerfrm>(), &w);
}

TEST_F(ParamWindow, RefreshShowsNewValuesAndTheNextArrowClickStepsFromThem) {
    playerfrm& w = ready();
    plyr(0).value = 200; // as a session load sets it
    // The table changed without the window knowing. Refreshing must move the thumb too: left at
    // 100, the next arrow click would store 102 instead of 202.
    w.refreshlists();
    EXPECT_EQ(w.PlyrText->text(), "200");
    EXPECT_EQ(plyr(0).value, 200);
    w.PlyrScroll->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(plyr(0).value, 202);
    EXPECT_EQ(w.PlyrText->text(), "202");
}

TEST_F(ParamWindow, RestoreAllResetsEveryFileNotOnlyTheShownOnes) {
    playerfrm& w = ready();
    w.PlyrText->setText("150");
    w.SSTab1->setCurrentIndex(playerfrm::WeaponTab);
    w.weaptext->setText("99");
    tables().PlyrParams[1][0].value = 50;
    tables().MiscParams[5][0].value = 9;
    const int alertsBefore = w.alertsSounded();

    w.Command2->click();
    walkPresets(counts(), [&](int position, int k) {
        const DatPresetRecord& r = tables().row(position)[k];
        EXPECT_EQ(r.value, r.defaultValue) << trimBlanks(r.name).toStdString();
    });
    EXPECT_EQ(w.PlyrScroll->value(), 100);
    EXPECT_EQ(w.weapscroll->value(), 10);
    EXPECT_EQ(w.weaptext->text(), "10");
    EXPECT_EQ(w.alertsSounded() - alertsBefore, 1);
}

TEST_F(ParamWindow, SwitchingTabsReselectsTheFirstParameterAndReplaysTheCaption) {
    // Starts on the third parameter, so returning to row 0 shows that the tab switch reselects.
    playerfrm& w = ready(2);
    w.SSTab1->setCurrentIndex(playerfrm::MonsterTab);
    EXPECT_EQ(w.moEDisp->caption(), "Trooper");
    w.SSTab1->setCurrentIndex(playerfrm::PlayerTab);
    EXPECT_EQ(w.Plyrlist->currentRow(), 0);
    EXPECT_EQ(w.plyrlabel->text(), "Health");
    EXPECT_EQ(w.moEDisp->caption(), "Attributes");
    EXPECT_EQ(w.moEDisp->effect(), 2);
    // The low byte of the colour number is red: 65535 is 255 + 255 * 256, which gives red 255,
    // green 255 and blue 0.
    EXPECT_EQ(w.moEDisp->color(), QColor(255, 255, 0)) << "65535 is yellow";
}

TEST(ParamWindowStartUp, TheWindowOpensOnTheShippedPresetsStartUpRead) {
    testsupport::ProgramFixture f;
    f.startUp();
    core::Program& p = f.program();
    app::BRENVAMain& main = app::mainWindow(p);
    ASSERT_TRUE(testsupport::showActive(main));
    ASSERT_EQ(main.TabStrip1->tabText(5), "Game Configuration");
    // Tabs count from 0 here, so 5 is the sixth tab; TabStrip1_MouseDown takes 6 to open the same
    // window.
    QTest::mouseClick(main.TabStrip1, Qt::LeftButton, {}, main.TabStrip1->tabRect(5).center());
    playerfrm* w = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        // The pointer is fetched anew on each turn, so the wait covers both the window's creation
        // and its showing.
        w = p.existing<playerfrm>();
        return w && w->isVisible();
    })) << "the window did not open";
    EXPECT_EQ(w->plyrcmb->currentIndex(), 0);
    EXPECT_EQ(w->plyrlabel->text(), "Maximum health");
    EXPECT_EQ(w->PlyrText->text(), "100");
    EXPECT_EQ(w->misccmb->currentIndex(), 0);
    EXPECT_TRUE(f.prompts.shown().isEmpty());
}

TEST(ParamWindowLaunch, LaunchNowCarriesTheEditedValueIntoTheGameFolder) {
    testsupport::ProgramFixture f;
    f.startUp();
    core::Program& p = f.program();
    app::mainWindow(p).Toolbar1_MouseDown(app::BRENVAMain::LeftButton, 9);
    playerfrm& w = p.window<params::playerfrm>();
    w.SSTab1->setCurrentIndex(playerfrm::WeaponTab);
    w.Weapcmb->setCurrentIndex(1);
    ASSERT_EQ(w.weaplabel->text(), "Pistol damage");
    // The template gives this parameter 6, which makes 25 an edit the launch has to write.
    w.weaptext->setText("25");

    launch::runduke& run = p.window<launch::runduke>();
    // Attached before the click so that no step of the bar is missed.
    QSignalSpy progress(run.ProgressBar1, &QProgressBar::valueChanged);
    w.Command5->click();
    EXPECT_FALSE(p.share<launch::LaunchState>().SPPlainLaunch);
    EXPECT_TRUE(run.isVisible());
    EXPECT_TRUE(w.isVisible()) << "stays open behind the run window";

    // The launch comes once the run window has had its turn; the check below says whether it did.
    static_cast<void>(QTest::qWaitFor([&] { return !f.starter.requests.isEmpty(); }, 5000));
    ASSERT_EQ(f.starter.requests.size(), 1);
    EXPECT_TRUE(f.starter.requests[0].commandLine.endsWith("/XDN3DGAME.CON"));

    QFile user(f.gameFile("DN3DUSER.CON"));
    ASSERT_TRUE(user.open(QIODevice::ReadOnly));
    const QByteArray written = user.readAll();
    // A changed parameter is written with three blanks before its number; a line with one blank
    // was left alone, which tells the two cases apart.
    EXPECT_TRUE(written.contains("\r\ndefine PISTOL_WEAPON_STRENGTH   25\r\n"));
    EXPECT_TRUE(written.contains("\r\ndefine MAXPLAYERHEALTH 100\r\n")) << "unchanged, as it was";
    EXPECT_TRUE(QFile::exists(f.gameFile("DN3DGAME.CON")));
    EXPECT_TRUE(QFile::exists(f.gameFile("DN3DDEFS.CON")));

    QList<int> seen;
    for (const QList<QVariant>& call : progress)
        seen << call.at(0).toInt();
    // Matches wanted as a subsequence: at moves on when the next wanted number appears, and other
    // numbers in between are passed over. Reaching the full length means the bar went through them
    // in this order.
    int at = 0;
    const QList<int> wanted{55, 60, 65, 70, 80, 83, 85, 90};
    for (int v : seen)
        if (at < wanted.size() && v == wanted[at])
            ++at;
    EXPECT_EQ(at, wanted.size()) << "the run window's bar follows the parameter lines";

    // After the game the working text is the template again; the edited value stays.
    run.Command1_Click();
    // The edit made for the launch is gone from the working text, which reads 6 again, while the
    // table keeps 25.
    EXPECT_TRUE(p.core().buffers.UserBuffer.text().contains("define PISTOL_WEAPON_STRENGTH 6\r\n"));
    EXPECT_EQ(p.share<params::ParamsState>().tables.WeapParams[1][0].value, 25);
    w.hide();
}

namespace {

// How the player reaches the knee's strength (first weapon category, first parameter; the
// preset allows 0 to 999, default 10) before a launch with settings.
enum class Reached { NeverOpened, Opened, SelectedAfterAnother };

// Opens Game Configuration from the main window's tab strip, shown and active.
playerfrm& openGameConfiguration(core::Program& p) {
    app::BRENVAMain& main = app::mainWindow(p);
    EXPECT_TRUE(testsupport::showActive(main));
    QTest::mouseClick(main.TabStrip1, Qt::LeftButton, {}, main.TabStrip1->tabRect(5).center());
    playerfrm* w = nullptr;
    EXPECT_TRUE(QTest::qWaitFor([&] {
        w = p.existing<playerfrm>();
        return w && w->isActiveWindow();
    })) << "the window did not open";
    return *w;
}

// "Launch" on the single-player panel with "Use Configuration Settings and Addons" ticked.
void launchWithSettings(testsupport::ProgramFixture& f) {
    core::Program& p = f.program();
    launch::LaunchPage& page = p.part<launch::LaunchPage>();
    page.modificationsp->setChecked(true);
    page.cmdButtonSPDefault->click();
    // Waits up to five seconds for the start request before hiding the run window, which carries
    // out the launch.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !f.starter.requests.isEmpty(); }, 5000));
    p.window<launch::runduke>().hide();
}

} // namespace

// A value the game's script gives outside the preset's limits is the script's: building,
// showing or selecting in the window changes nothing, and a launch writes it as it was.
TEST(ParamWindowScriptValues, AValueFromTheScriptStaysUntilThePlayerChangesIt) {
    // With limits of 0 to 999, 500 lies inside, 1500 above and -5 below. Each is tried with three
    // ways of reaching the parameter, and each of the nine runs gets a fresh program.
    for (const char* value : {"500", "1500", "-5"}) {
        for (const Reached reached :
             {Reached::NeverOpened, Reached::Opened, Reached::SelectedAfterAnother}) {
            SCOPED_TRACE(testing::Message() << value << " reached " << int(reached));
            testsupport::ProgramFixture f;
            const QByteArray line = QByteArray("define KNEE_WEAPON_STRENGTH ") + value;
            // The scripts must be in place before startUp reads them; USER.CON is then replaced by
            // one holding the value under test.
            testsupport::writeGameScripts(f.gameFolder());
            QFile script(f.gameFile("USER.CON"));
            ASSERT_TRUE(script.open(QIODevice::WriteOnly | QIODevice::Truncate));
            script.write("// USER.CON\r\ndefine MAXPLAYERHEALTH 100\r\n" + line +
                         "\r\ndefine PISTOL_WEAPON_STRENGTH 6\r\n");
            script.close();

            f.startUp();
            core::Program& p = f.program();
            const std::int16_t& knee = p.share<params::ParamsState>().tables.WeapParams[0][0].value;
            ASSERT_EQ(knee, QByteArray(value).toInt());
            const bool outside = QByteArray(value) != "500";

            if (reached != Reached::NeverOpened) {
                playerfrm& w = openGameConfiguration(p);
                testsupport::clickTab(*w.SSTab1, w.SSTab1->widget(playerfrm::WeaponTab));
                if (reached == Reached::SelectedAfterAnother) {
                    // Going to another weapon and back sets the controls twice, which must not be
                    // taken for an edit or pull 1500 to a limit.
                    testsupport::chooseEntry(*w.Weapcmb, "Pistol");
                    testsupport::chooseEntry(*w.Weapcmb, "Duke Knee");
                }
                ASSERT_EQ(trimBlanks(w.weaplist->currentItem()->text()), "Kick damage");
                EXPECT_EQ(w.weaptext->text(), value) << "the script's value is shown";
                EXPECT_EQ(w.weaplabel->text().contains("outside"), outside)
                    << w.weaplabel->text().toStdString();
                EXPECT_EQ(knee, QByteArray(value).toInt());
                // Both ways out are covered, since neither Cancel nor Ok may replace the script's
                // value.
                if (reached == Reached::Opened)
                    QTest::mouseClick(w.Command1, Qt::LeftButton); // Cancel
                else
                    QTest::mouseClick(w.Command3, Qt::LeftButton); // Ok
                EXPECT_FALSE(w.isVisible());
            }
            EXPECT_EQ(knee, QByteArray(value).toInt());

            launchWithSettings(f);
            ASSERT_EQ(f.starter.requests.size(), 1);
            QFile written(f.gameFile("DN3DUSER.CON"));
            ASSERT_TRUE(written.open(QIODevice::ReadOnly));
            // The line has one blank before the number, whereas a rewritten line has three, so
            // finding it shows that the launch left it alone.
            EXPECT_TRUE(written.readAll().contains("\r\n" + line + "\r\n"))
                << "the line stays as the script has it";
            EXPECT_EQ(knee, QByteArray(value).toInt());
        }
    }
}

// A parameter the game's script does not define (a later version dropped it), or gives a value
// no parameter holds, is shown as such and cannot be changed; its neighbours can.
TEST(ParamWindowScriptValues, AParameterTheScriptDoesNotDefineCannotBeChanged) {
    testsupport::ProgramFixture f;
    testsupport::writeGameScripts(f.gameFolder());
    QFile script(f.gameFile("USER.CON"));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // HBOMBTOUGH is absent, REALLYTOUGH has 40000, beyond the sixteen-bit maximum of 32767, and
    // GOTTASMART is a usable neighbour.
    script.write("// USER.CON of a later version\r\ndefine WEAK 5\r\ndefine REALLYTOUGH 40000\r\n"
                 "define GOTTASMART 90\r\n");
    script.close();
    f.startUp();
    core::Program& p = f.program();
    const auto& others = p.share<params::ParamsState>().tables.MiscParams[4]; // "Many Others!"
    const int hbomb = 8;
    const int smart = 9;
    // The rows are fixed numbers, so a changed preset order stops the test here rather than
    // failing on the wrong parameter.
    ASSERT_EQ(trimBlanks(others[hbomb].name), "HBOMBTOUGH");
    ASSERT_EQ(trimBlanks(others[smart].name), "GOTTASMART");

    playerfrm& w = openGameConfiguration(p);
    testsupport::clickTab(*w.SSTab1, w.SSTab1->widget(playerfrm::MiscTab));
    testsupport::chooseEntry(*w.misccmb, "Many Others!");
    EXPECT_TRUE(w.misclist->item(hbomb)->toolTip().contains("HBOMBTOUGH"));
    EXPECT_TRUE(w.misclist->item(7)->toolTip().contains("REALLYTOUGH"));
    EXPECT_EQ(w.misclist->item(smart)->toolTip(), "");

    w.misclist->scrollToItem(w.misclist->item(hbomb));
    testsupport::clickRow(w.misclist, hbomb);
    EXPECT_EQ(w.misctext->text(), "100");
    EXPECT_FALSE(w.misctext->isEnabled());
    EXPECT_FALSE(w.miscscroll->isEnabled());
    EXPECT_FALSE(w.defaultcmd[playerfrm::MiscTab]->isEnabled());
    EXPECT_TRUE(w.misclabel->text().contains("no such define"))
        << w.misclabel->text().toStdString();
    // A disabled box takes no input, so the typed 250 goes nowhere and the stored 100 stays.
    QTest::mouseClick(w.misctext, Qt::LeftButton);
    w.misctext->selectAll();
    testsupport::typeKeys("250");
    EXPECT_EQ(others[hbomb].value, 100);
    EXPECT_FALSE(w.Command4->isEnabled()) << "nothing to apply";

    // Moving to a defined neighbour must switch the box on again and drop the note from the label.
    testsupport::clickRow(w.misclist, smart);
    EXPECT_TRUE(w.misctext->isEnabled());
    EXPECT_EQ(w.misclabel->text(), "Damage that smarts");
    QTest::mouseClick(w.misctext, Qt::LeftButton);
    w.misctext->selectAll();
    testsupport::typeKeys("95");
    EXPECT_EQ(others[smart].value, 95);
    QTest::mouseClick(w.Command3, Qt::LeftButton);
}
