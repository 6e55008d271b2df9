/*
 * Drives the window that edits the variables of one loaded add-on. The tests open it on a slot,
 * pick a variable in the list, change its value by typing, by scroll bar or by the default button,
 * and compare the text box, the scroll bar and the stored row. Changes go into the shared state at
 * once, so Cancel and the title bar have to put back the values held at activation, while OK
 * leaves them.
 */
#include "addon_fixture.h"

#include "addons/windows/AddonView.h"
#include "support/gui/window_driving.h"

#include <QCoreApplication>
#include <QDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace addons;
using testsupport::AddonBuilder;
using namespace testsupport;

namespace {

// Slot 0: an add-on with three variables; slot 1: one without.
struct ViewFixture : AddonFixture {
    int beeps = 0;

    ViewFixture() {
        // The numbers are value, minimum, maximum and default: POWER starts at 50, may run from 0
        // to 250 and falls back to 6. TUNE sorts before ZPLAIN, which fixes their slots as 0 and
        // 1.
        add("TUNE", AddonBuilder("Tuning")
                        .description("First line\r\nSecond line")
                        .variable("POWER", "Power of the pistol", 50, 0, 250, 6)
                        .variable("CLIP", "Clip size", 5, 1, 99, 2)
                        .variable("TILT", "Tilt", 0, -10, 10, 3));
        add("ZPLAIN", AddonBuilder("Plain"));
        load();
    }

    // The slot has to be prepared before the window is shown, because activation fills the list
    // from it. The beep is hooked up on each call, since a closed window is discarded and the next
    // one is a new object.
    AddonView& open(int slot) {
        page().prepareAddonView(slot);
        AddonView& v = program().window<addons::AddonView>();
        v.beep = [this] { ++beeps; };
        v.show(); // activation
        return v;
    }
    std::int16_t value(int i) { return state().AddonVariables[0][i].value; }
};

} // namespace

TEST(AddonViewWindow, ActivationListsTheVariablesAndSelectsTheFirst) {
    ViewFixture a;
    AddonView& v = a.open(0);
    EXPECT_EQ(v.windowTitle(), "Configuring Addon - Tuning");
    EXPECT_EQ(v.AddonViewName, "TUNE");
    EXPECT_EQ(v.Description->toPlainText(), "First line\nSecond line");
    ASSERT_EQ(v.Varlist->count(), 3);
    EXPECT_EQ(v.Varlist->item(1)->text(), "Clip size") << "listed without the padding blanks";
    EXPECT_EQ(v.Varlist->currentRow(), 0);
    EXPECT_EQ(v.Label3->text(), "Power of the pistol");
    EXPECT_EQ(v.vartext->text(), "50");
    EXPECT_EQ(v.Varscroll->value(), 50);
    EXPECT_EQ(v.Varscroll->maximum(), 250);
    // The steps depend on the range: 0 to 250 gives 2 and 10, while 1 to 99 gives 1 and 2.
    EXPECT_EQ(v.Varscroll->singleStep(), 2);
    EXPECT_EQ(v.Varscroll->pageStep(), 10);
    v.Varlist->setCurrentRow(1);
    EXPECT_EQ(v.Varscroll->minimum(), 1);
    EXPECT_EQ(v.Varscroll->singleStep(), 1);
    EXPECT_EQ(v.Varscroll->pageStep(), 2);
    EXPECT_EQ(v.vartext->text(), "5");
    EXPECT_EQ(a.value(1), 5) << "selecting stores nothing";
}

// A click and a key move both bring the chosen variable's title, value and bounds, and what
// is typed next is checked against that variable's bounds.
TEST(AddonViewWindow, ClickOrKeySelectsTheVariableThatIsTyped) {
    ViewFixture a;
    AddonView& v = a.open(0);
    ASSERT_TRUE(showActive(v));
    clickRow(v.Varlist, 1);
    EXPECT_EQ(v.Label3->text(), "Clip size");
    EXPECT_EQ(v.vartext->text(), "5");
    EXPECT_EQ(v.Varscroll->maximum(), 99);
    QTest::mouseClick(v.vartext, Qt::LeftButton);
    // Selects all first, so the digits replace the 5 instead of joining it. The value is checked
    // at each key: 2 and 20 pass, and 200 falls back to 2 with the one beep.
    pressKey(Qt::Key_A, Qt::ControlModifier);
    typeKeys("200");
    EXPECT_EQ(a.value(1), 2) << "200 is above the clip's maximum of 99: its default";
    EXPECT_EQ(a.value(0), 50);
    EXPECT_EQ(a.beeps, 1);

    // Puts the focus back on the list, so that the Down key moves from row 1 to row 2.
    clickRow(v.Varlist, 1);
    pressKey(Qt::Key_Down);
    EXPECT_EQ(v.Label3->text(), "Tilt");
    EXPECT_EQ(v.Varscroll->minimum(), -10);
    EXPECT_EQ(v.vartext->text(), "0");
    clickRow(v.Varlist, 0);
    EXPECT_EQ(v.Varscroll->maximum(), 250);
    EXPECT_EQ(v.vartext->text(), "50");
    v.Command2_Click();
}

TEST(AddonViewWindow, TypedValuesAreCheckedAgainstTheBounds) {
    ViewFixture a;
    AddonView& v = a.open(0);
    struct Case {
        int row;
        const char* typed;
        int stored;
        const char* shown;
        int beeps;
    };
    const Case cases[] = {
        {0, "251", 6, "6", 1},     // one above the maximum: the default instead
        {0, "250", 250, "250", 0}, // the maximum itself
        {0, "12abc", 12, "12abc", 0},
        {2, "abc", 0, "abc", 0}, // letters alone count as 0, inside -10..10
        {1, "abc", 2, "2", 1},   // ... but not inside 1..99
        {2, "-7", -7, "-7", 0},
    };
    for (const Case& c : cases) {
        v.Varlist->setCurrentRow(c.row);
        // Reset after the row change, so that just the typed text is counted.
        a.beeps = 0;
        v.vartext->setText(QString::fromLatin1(c.typed));
        EXPECT_EQ(a.value(c.row), c.stored) << c.typed;
        EXPECT_EQ(v.vartext->text(), c.shown) << c.typed;
        EXPECT_EQ(v.Varscroll->value(), c.stored) << c.typed;
        EXPECT_EQ(a.beeps, c.beeps) << c.typed;
    }
}

TEST(AddonViewWindow, ScrollBarAndDefaultWriteTheValue) {
    ViewFixture a;
    AddonView& v = a.open(0);
    v.Varscroll->setValue(120);
    EXPECT_EQ(v.vartext->text(), "120");
    EXPECT_EQ(a.value(0), 120);
    v.Command3_Click();
    EXPECT_EQ(v.vartext->text(), "6");
    EXPECT_EQ(a.value(0), 6);
}

TEST(AddonViewWindow, CancelRestoresAndOkKeeps) {
    ViewFixture a;
    AddonView& v = a.open(0);
    for (int row = 0; row < 3; ++row) {
        v.Varlist->setCurrentRow(row);
        // 8 lies inside all three ranges, so it is stored as typed, and Cancel has three changed
        // values to undo, not just the selected one.
        v.vartext->setText("8");
    }
    EXPECT_EQ(a.value(2), 8);
    v.Command2_Click();
    EXPECT_FALSE(v.isVisible());
    EXPECT_EQ(a.value(0), 50);
    EXPECT_EQ(a.value(1), 5);
    EXPECT_EQ(a.value(2), 0);

    AddonView& again = a.open(0);
    again.vartext->setText("9");
    again.Command1_Click();
    EXPECT_EQ(a.value(0), 9);
    // The OK above made 9 the value this activation starts from, so undoing the 10 gives 9 and not
    // the first 50.
    AddonView& third = a.open(0);
    third.vartext->setText("10");
    third.Command2_Click();
    EXPECT_EQ(a.value(0), 9) << "Cancel goes back to the values of the last activation";
}

TEST(AddonViewWindow, ClosingThroughTheTitleBarCancelsAndDiscards) {
    ViewFixture a;
    AddonView& v = a.open(0);
    v.vartext->setText("77");
    v.close();
    EXPECT_EQ(a.value(0), 50);
    // The value is back as soon as close() returns, but the window goes only when the posted
    // events have run; v must not be used after them.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(a.program().existing<AddonView>(), nullptr);
}

TEST(AddonViewWindow, AnAddonWithoutVariablesHasNothingToSet) {
    ViewFixture a;
    AddonView& v = a.open(1);
    EXPECT_EQ(v.Varlist->count(), 0);
    EXPECT_TRUE(v.vartext->text().isEmpty());
    v.Command3_Click();
    v.vartext->setText("5");
    v.Command1_Click();
    EXPECT_EQ(a.value(0), 50) << "slot 0's row is untouched";
    EXPECT_EQ(a.beeps, 0);
}

TEST(AddonViewWindow, AVanishedAddonIsReportedAndNotCreated) {
    ViewFixture a;
    // Deleted after loading, so slot 0 still names TUNE when the window looks for its folder.
    QDir(a.addons.file("TUNE")).removeRecursively();
    a.f.prompts.expectMessage("Addon");
    AddonView& v = a.open(0);
    EXPECT_TRUE(a.f.prompts.allAnswered());
    EXPECT_TRUE(a.f.prompts.shown().last().text.contains("TUNE"));
    EXPECT_EQ(v.Varlist->count(), 0);
    EXPECT_FALSE(a.addons.has("TUNE"));
    v.Command2_Click();
    EXPECT_EQ(a.value(0), 50);
}
