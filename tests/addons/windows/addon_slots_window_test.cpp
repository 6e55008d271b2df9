/*
 * Checks how the entries of the add-ons folder become numbered slots on the add-ons page, and what
 * removing an add-on does to them. The usual path is to put folders or plain files in place,
 * announce the messages that will come, call load(), and then read the page's buttons and boxes
 * and the shared state. Entries take slots in name order, and one that fails still uses up its
 * slot. The removal tests drive the dialog on that loaded state and look at both the page and the
 * disk.
 */
#include "addon_fixture.h"

#include "addons/addons_state.h"
#include "addons/windows/AddonsPage.h"
#include "addons/windows/Removeaddon.h"
#include "app/shell.h"
#include "app/startup.h"
#include "core/file_limits.h"
#include "platform/units.h"
#include "support/gui/window_driving.h"
#include "support/huge_file.h"
#include "support/locked_folder.h"

#include <QDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace addons;
using platform::Answer;
using platform::twips;
using testsupport::AddonBuilder;

namespace {

// The blanks around the name let a test see that the button shows it trimmed. Each variable starts
// at 1 with bounds 0 to 9 and default 1, so a count of 2 gives V0 and V1, both at 1.
AddonBuilder named(const QString& name, int variables = 0) {
    AddonBuilder b(QStringLiteral("  ") + name + QStringLiteral("  "));
    for (int i = 0; i < variables; ++i)
        b.variable(QStringLiteral("V%1").arg(i), QStringLiteral("T%1").arg(i), 1, 0, 9, 1);
    return b;
}

} // namespace

// Slots run downwards, 15 to a column and 360 twips apart: slot 14 is at 180 + 14 * 360 = 5220,
// and slot 15 is back at 180 in the second column. The four cases are the ends of both columns.
TEST(AddonSlotsWindow, SlotsStandInTwoColumnsAndStartEmpty) {
    AddonFixture a;
    struct Case {
        int slot, left, boxLeft, top;
    };
    for (const Case& c : {Case{0, 270, 3330, 180}, Case{14, 270, 3330, 180 + 14 * 360},
                          Case{15, 5130, 8190, 180}, Case{29, 5130, 8190, 180 + 14 * 360}}) {
        const QPushButton* b = a.page().AddonCommand[c.slot];
        const QCheckBox* box = a.page().AddonEnabled[c.slot];
        EXPECT_EQ(b->geometry(), QRect(twips(c.left), twips(c.top), twips(2940), twips(285)))
            << c.slot;
        EXPECT_EQ(box->pos(), QPoint(twips(c.boxLeft), twips(c.top))) << c.slot;
        EXPECT_EQ(box->height(), twips(285));
        EXPECT_GE(box->width(), twips(915));
        EXPECT_EQ(b->text(), "Empty");
        EXPECT_EQ(box->text(), "Enabled");
        EXPECT_FALSE(b->isEnabled());
        EXPECT_FALSE(box->isEnabled());
    }
    EXPECT_EQ(a.page().findChild<QPushButton*>("AddonCommand(17)"), a.page().AddonCommand[17]);
}

TEST(AddonSlotsWindow, APlainFileTakesASlotAndIsReported) {
    AddonFixture a;
    a.add("ALPHA", named("Alpha"));
    a.addons.write("BETA.TXT", "not an add-on");
    a.add("GAMMA", named("Gamma", 2));
    a.expectSlotFailure();
    a.load();

    // AddonCount is the index of the last slot used, not a number of add-ons: three entries give
    // 2, and the failed BETA.TXT is counted too.
    EXPECT_EQ(a.state().AddonCount, 2);
    EXPECT_EQ(a.shownTexts(), QStringList{"Create Addon Error: CRADD1 FO"});
    const QString said = a.f.prompts.shown().value(0).text;
    EXPECT_TRUE(said.contains("\"BETA.TXT\"")) << said.toStdString();
    EXPECT_TRUE(said.contains(a.addons.file("BETA.TXT"))) << said.toStdString();
    const auto& cmd = a.page().AddonCommand;
    EXPECT_EQ(cmd[0]->text(), "Alpha") << "blanks around the name are dropped";
    EXPECT_TRUE(cmd[0]->isEnabled());
    // The failed entry keeps slot 1, so Gamma stands in slot 2 instead of moving up, and its
    // variables are in row 2 of the state as well.
    EXPECT_FALSE(cmd[1]->isEnabled());
    EXPECT_FALSE(a.page().AddonEnabled[1]->isEnabled());
    EXPECT_EQ(cmd[2]->text(), "Gamma");
    EXPECT_EQ(a.page().tag(2), "GAMMA");
    EXPECT_TRUE(a.page().AddonEnabled[2]->isEnabled());
    EXPECT_EQ(a.state().AddonVariables[2][1].name.trimmed(), "V1");
    EXPECT_FALSE(QDir(a.addons.path()).exists("BETA.TXT.add"));
}

// An add-on file over the size bound is refused when the add-ons are read, not offered in a
// slot that every launch would then leave out.
TEST(AddonSlotsWindow, AnAddonFarTooLargeIsRefusedWhenRead) {
    AddonFixture a;
    a.add("ALPHA", named("Alpha"));
    a.add("HUGE", named("Huge"));
    const QString file = a.addons.file("HUGE/HUGE.add");
    ASSERT_TRUE(testsupport::makeHuge(file, 100 << 20));
    // Announced before load(), because the refusal comes while the folder is read.
    a.expectSlotFailure();
    a.load();

    ASSERT_TRUE(a.f.prompts.allAnswered());
    const QString said = a.f.prompts.shown().value(0).text;
    EXPECT_TRUE(said.contains("\"HUGE\"")) << said.toStdString();
    EXPECT_TRUE(testsupport::namesFileSizeAndBound(said, file, 100 << 20, core::limits::kAddonFile))
        << said.toStdString();
    EXPECT_TRUE(a.page().AddonCommand[0]->isEnabled());
    EXPECT_FALSE(a.page().AddonCommand[1]->isEnabled());
    EXPECT_FALSE(a.page().AddonEnabled[1]->isEnabled());
}

TEST(AddonSlotsWindow, ThirtyOneFoldersAndTheVariableRowLimit) {
    AddonFixture a;
    for (int i = 0; i <= 30; ++i) {
        // Two digits keep name order and number order the same, so folder A05 lands in slot 5;
        // without the zero, A10 would sort before A2.
        const QString tag = QStringLiteral("A%1").arg(i, 2, 10, QLatin1Char('0'));
        a.add(tag, named(tag, i == 26 || i == 28 ? 1 : 0));
    }
    for (int i = 0; i < 3; ++i)
        a.expectSlotFailure();
    a.load();

    // The two FRH messages belong to slots 26 and 28, the only folders with a variable; A27 and
    // A29 have none and load. BTS comes last, with one folder more than slots 0 to 29 can show.
    EXPECT_EQ(a.shownTexts(),
              (QStringList{"Create Addon Error: CRADD1 FRH", "Create Addon Error: CRADD1 FRH",
                           "Create Addon Error: CRADD1 BTS"}));
    EXPECT_EQ(a.state().AddonCount, 30);
    for (int i = 0; i < kAddonSlots; ++i) {
        const bool loads = i != 26 && i != 28;
        EXPECT_EQ(a.page().AddonCommand[i]->isEnabled(), loads) << i;
        if (loads) {
            EXPECT_EQ(a.page().AddonCommand[i]->text(),
                      QStringLiteral("A%1").arg(i, 2, 10, QLatin1Char('0')));
        }
    }
}

TEST(AddonSlotsWindow, FailuresAreSilentWhileTheMessagesAreOff) {
    AddonFixture a;
    // Must be off before load(), since that is when the messages are raised. AAA.TXT still fails
    // and takes slot 0 without a word, which is why Alpha is expected in slot 1.
    a.program().window<core::Preferform>().showerrormsg->setChecked(false);
    a.addons.write("AAA.TXT", "x");
    a.add("ALPHA", named("Alpha"));
    a.load();
    EXPECT_TRUE(a.f.prompts.shown().isEmpty());
    EXPECT_EQ(a.page().AddonCommand[1]->text(), "Alpha");
}

// Removal through the shown dialog: each tick stays with its add-on as the slots move up, and
// the slot left over is empty.
TEST(AddonSlotsWindow, ATickBelongsToItsAddonAcrossARemoval) {
    AddonFixture a;
    a.add("BIGGER", named("Bigger Guns", 1));
    a.add("QUIET", named("Quiet Steps"));
    a.add("ZOOM", named("Zoom"));
    a.load();
    // Slots 0 and 2 are ticked and slot 1 is not. Were ticks kept by slot number, box 1 would be
    // off and box 2 on after the removal, the reverse of what is expected below.
    a.page().AddonEnabled[0]->setChecked(true);
    a.page().AddonEnabled[2]->setChecked(true);

    Removeaddon& r = a.program().window<addons::Removeaddon>();
    ASSERT_TRUE(testsupport::showActive(r));
    ASSERT_EQ(r.List1->count(), 3);
    EXPECT_FALSE(r.Command1->isEnabled());
    testsupport::clickRow(r.List1, 0);
    ASSERT_TRUE(r.Command1->isEnabled());
    QTest::mouseClick(r.Command1, Qt::LeftButton);

    EXPECT_FALSE(QDir(a.addons.file("BIGGER")).exists());
    EXPECT_EQ(r.List1->count(), 2);
    EXPECT_FALSE(r.Command1->isEnabled());
    const auto& cmd = a.page().AddonCommand;
    const auto& box = a.page().AddonEnabled;
    EXPECT_EQ(cmd[0]->text(), "Quiet Steps");
    EXPECT_FALSE(box[0]->isChecked()) << "left off by the player";
    EXPECT_EQ(cmd[1]->text(), "Zoom");
    EXPECT_TRUE(box[1]->isChecked());
    EXPECT_EQ(cmd[2]->text(), "Empty");
    EXPECT_TRUE(a.page().tag(2).isEmpty());
    EXPECT_FALSE(cmd[2]->isEnabled());
    EXPECT_FALSE(box[2]->isChecked());
    r.Command2->click();
}

// The values set for an add-on stay with it, as its tick does: across a removal that moves it
// to another slot, and across a rescan.
TEST(AddonSlotsWindow, AValueBelongsToItsAddonAcrossARemovalAndARescan) {
    AddonFixture a;
    a.add("ALPHA", named("Alpha", 1));
    a.add("BRAVO", named("Bravo", 2));
    a.add("CHARLIE", named("Charlie", 1));
    a.load();
    // A reference into the shared state, so the same name shows the values after the removal and
    // after the rescan.
    auto& values = a.state().AddonVariables;
    values[0][0].value = 9; // as the configuration dialog sets them
    values[1][1].value = 7;
    values[2][0].value = 4;

    Removeaddon& r = a.program().window<addons::Removeaddon>();
    ASSERT_TRUE(testsupport::showActive(r));
    testsupport::clickRow(r.List1, 0);
    QTest::mouseClick(r.Command1, Qt::LeftButton);
    ASSERT_EQ(a.page().tag(0), "BRAVO");
    ASSERT_EQ(a.page().tag(1), "CHARLIE");
    // Bravo moves from slot 1 to 0 and Charlie from 2 to 1, so the 7 set at [1][1] is looked for
    // at [0][1] and the 4 set at [2][0] at [1][0]. The load() at the end of the first pass is the
    // rescan that the second pass checks.
    for (int scan = 0; scan < 2; ++scan) {
        SCOPED_TRACE(scan == 0 ? "after the removal" : "after a rescan");
        EXPECT_EQ(values[0][0].value, 1) << "never changed: as in its file";
        EXPECT_EQ(values[0][1].value, 7);
        EXPECT_EQ(values[1][0].value, 4);
        a.load();
    }
    r.Command2->click();
}

TEST(AddonSlotsWindow, RemovingTheOnlyAddonEmptiesEverything) {
    AddonFixture a;
    a.add("ONLY", named("Only"));
    a.load();
    Removeaddon& r = a.program().window<addons::Removeaddon>();
    // The handlers are called directly here, without showing the window; Form_Activate comes first
    // because it fills the list that the row is picked from.
    r.Form_Activate();
    r.List1->setCurrentRow(0);
    r.Command1_Click();
    EXPECT_EQ(r.List1->count(), 0);
    // With the last index as the count, one entry gives 0 and an empty folder gives -1.
    EXPECT_EQ(a.state().AddonCount, -1);
    for (int i = 0; i < kAddonSlots; ++i)
        EXPECT_FALSE(a.page().AddonCommand[i]->isEnabled()) << i;
    EXPECT_TRUE(QDir(a.addons.path()).isEmpty());
}

TEST(AddonSlotsWindow, RemovingASlotThatFailedDeletesNothing) {
    AddonFixture a;
    a.add("KEEP", named("Keep"));
    a.load();
    // A plain file now sorts first: slot 0 fails and holds nothing of the add-on that sat
    // there before.
    a.addons.write("AAA.TXT", "x");
    a.expectSlotFailure();
    a.load();
    // A tag left behind would still say KEEP, the folder that now belongs to slot 1 and has to
    // survive the removal below.
    ASSERT_TRUE(a.page().tag(0).isEmpty());
    ASSERT_EQ(a.page().AddonCommand[0]->text(), "Empty");
    ASSERT_FALSE(a.page().AddonCommand[0]->isEnabled());

    Removeaddon& r = a.program().window<addons::Removeaddon>();
    r.Form_Activate();
    // Failed slots are listed too, so row 0 is the plain file and row 1 is Keep.
    ASSERT_EQ(r.List1->count(), 2);
    r.List1->setCurrentRow(0);
    a.f.prompts.expectMessage("Remove Addons");
    r.Command1_Click();
    EXPECT_TRUE(QDir(a.addons.file("KEEP")).exists());
    EXPECT_TRUE(a.addons.has("KEEP/KEEP.add"));
    EXPECT_TRUE(a.f.prompts.allAnswered());
}

TEST(AddonSlotsWindow, AnAddonThatCannotBeDeletedNamesWhatStayedAndWhy) {
    AddonFixture a;
    a.add("STUCK", named("Stuck"));
    a.load();
    Removeaddon& r = a.program().window<addons::Removeaddon>();
    ASSERT_TRUE(testsupport::showActive(r));
    testsupport::clickRow(r.List1, 0);
    a.f.prompts.expectMessage("Remove Addons");
    {
        // The lock covers just the click and ends with the block, so the file can be looked up
        // again afterwards.
        const testsupport::LockedFolder locked(a.addons.file("STUCK"));
        QTest::mouseClick(r.Command1, Qt::LeftButton);
    }
    ASSERT_TRUE(a.f.prompts.allAnswered());
    const QString said = a.f.prompts.shown()[0].text;
    EXPECT_TRUE(said.contains(a.addons.file("STUCK/STUCK.add"))) << said.toStdString();
    EXPECT_TRUE(said.contains("Permission denied")) << said.toStdString();
    EXPECT_TRUE(a.addons.has("STUCK/STUCK.add"));
    EXPECT_EQ(r.List1->count(), 1) << "still loaded";
    r.Command2->click();
}

TEST(AddonSlotsWindow, StartUpLoadsTheDemoAddons) {
    testsupport::ProgramFixture f;
    // The slots come from a complete program start here, not from the fixture's load(); a count of
    // 1 again means two slots, 0 and 1.
    f.startUp();
    core::Program& p = f.program();
    AddonsPage& page = p.part<addons::AddonsPage>();
    EXPECT_EQ(p.share<addons::AddonsState>().AddonCount, 1);
    EXPECT_EQ(page.AddonCommand[0]->text(), "Bigger Guns");
    EXPECT_EQ(page.AddonCommand[1]->text(), "Quiet Steps");
    EXPECT_TRUE(page.AddonEnabled[1]->isEnabled());
    EXPECT_TRUE(p.core().stepTrace.contains("BTS"));
    EXPECT_TRUE(f.prompts.shown().isEmpty());
    EXPECT_TRUE(app::mainWindow(p).mnuremoveaddon->isEnabled());
}
