#include "addon_fixture.h"

#include "addons/windows/Removeaddon.h"
#include "core/windows/startup.h"
#include "platform/units.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace addons;
using platform::Answer;
using platform::twips;
using testsupport::AddonBuilder;

namespace {

AddonBuilder named(const QString& name, int variables = 0) {
    AddonBuilder b(QStringLiteral("  ") + name + QStringLiteral("  "));
    for (int i = 0; i < variables; ++i)
        b.variable(QStringLiteral("V%1").arg(i), QStringLiteral("T%1").arg(i), 1, 0, 9, 1);
    return b;
}

} // namespace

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

    EXPECT_EQ(a.state().AddonCount, 2);
    EXPECT_EQ(a.shownTexts(), QStringList{"Create Addon Error: CRADD1 FO"});
    const auto& cmd = a.page().AddonCommand;
    EXPECT_EQ(cmd[0]->text(), "Alpha") << "blanks around the name are dropped";
    EXPECT_TRUE(cmd[0]->isEnabled());
    EXPECT_FALSE(cmd[1]->isEnabled());
    EXPECT_FALSE(a.page().AddonEnabled[1]->isEnabled());
    EXPECT_EQ(cmd[2]->text(), "Gamma");
    EXPECT_EQ(a.page().tag(2), "GAMMA");
    EXPECT_TRUE(a.page().AddonEnabled[2]->isEnabled());
    EXPECT_EQ(a.state().AddonVariables[2][1].name.trimmed(), "V1");
    EXPECT_FALSE(QDir(a.addons.path()).exists("BETA.TXT.add"));
}

TEST(AddonSlotsWindow, ThirtyOneFoldersAndTheVariableRowLimit) {
    AddonFixture a;
    for (int i = 0; i <= 30; ++i) {
        const QString tag = QStringLiteral("A%1").arg(i, 2, 10, QLatin1Char('0'));
        a.add(tag, named(tag, i == 26 || i == 28 ? 1 : 0));
    }
    for (int i = 0; i < 3; ++i)
        a.expectSlotFailure();
    a.load();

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
    a.program().preferform().showerrormsg->setChecked(false);
    a.addons.write("AAA.TXT", "x");
    a.add("ALPHA", named("Alpha"));
    a.load();
    EXPECT_TRUE(a.f.prompts.shown().isEmpty());
    EXPECT_EQ(a.page().AddonCommand[1]->text(), "Alpha");
}

TEST(AddonSlotsWindow, ATickStaysWithItsSlotAcrossARemoval) {
    AddonFixture a;
    for (const char* tag : {"A", "B", "C", "D", "E"})
        a.add(tag, named(tag));
    a.load();
    a.page().AddonEnabled[3]->setChecked(true); // D

    Removeaddon& r = a.program().removeAddon();
    r.Form_Activate();
    ASSERT_EQ(r.List1->count(), 5);
    EXPECT_FALSE(r.Command1->isEnabled());
    r.List1->setCurrentRow(1);
    EXPECT_TRUE(r.Command1->isEnabled());
    r.Command1_Click();

    EXPECT_FALSE(QDir(a.addons.file("B")).exists());
    EXPECT_EQ(r.List1->count(), 4);
    EXPECT_FALSE(r.Command1->isEnabled());
    EXPECT_EQ(a.page().AddonCommand[3]->text(), "E");
    EXPECT_TRUE(a.page().AddonEnabled[3]->isChecked()) << "the tick belongs to the slot";
    EXPECT_FALSE(a.page().AddonEnabled[2]->isChecked());
    EXPECT_FALSE(a.page().AddonCommand[4]->isEnabled());
    EXPECT_EQ(a.page().AddonCommand[4]->text(), "E") << "captions are left as they were";
}

TEST(AddonSlotsWindow, RemovingTheOnlyAddonEmptiesEverything) {
    AddonFixture a;
    a.add("ONLY", named("Only"));
    a.load();
    Removeaddon& r = a.program().removeAddon();
    r.Form_Activate();
    r.List1->setCurrentRow(0);
    r.Command1_Click();
    EXPECT_EQ(r.List1->count(), 0);
    EXPECT_EQ(a.state().AddonCount, -1);
    for (int i = 0; i < kAddonSlots; ++i)
        EXPECT_FALSE(a.page().AddonCommand[i]->isEnabled()) << i;
    EXPECT_TRUE(QDir(a.addons.path()).isEmpty());
}

TEST(AddonSlotsWindow, RemovingASlotThatFailedDeletesNothing) {
    AddonFixture a;
    a.add("KEEP", named("Keep"));
    a.load();
    // A plain file now sorts first: slot 0 fails but keeps the caption and folder name
    // of the add-on that sat there before.
    a.addons.write("AAA.TXT", "x");
    a.expectSlotFailure();
    a.load();
    ASSERT_EQ(a.page().tag(0), "KEEP");
    ASSERT_FALSE(a.page().AddonCommand[0]->isEnabled());

    Removeaddon& r = a.program().removeAddon();
    r.Form_Activate();
    ASSERT_EQ(r.List1->count(), 2);
    r.List1->setCurrentRow(0);
    a.f.prompts.expectMessage("Remove Addons");
    r.Command1_Click();
    EXPECT_TRUE(QDir(a.addons.file("KEEP")).exists());
    EXPECT_TRUE(a.addons.has("KEEP/KEEP.add"));
    EXPECT_TRUE(a.f.prompts.allAnswered());
}

TEST(AddonSlotsWindow, StartUpLoadsTheDemoAddons) {
    testsupport::ProgramFixture f;
    f.startUp();
    core::Program& p = f.program();
    AddonsPage& page = p.mainWindow().addonsPage();
    EXPECT_EQ(p.state().addons.AddonCount, 1);
    EXPECT_EQ(page.AddonCommand[0]->text(), "Bigger Guns");
    EXPECT_EQ(page.AddonCommand[1]->text(), "Quiet Steps");
    EXPECT_TRUE(page.AddonEnabled[1]->isEnabled());
    EXPECT_TRUE(p.core().stepTrace.contains("BTS"));
    EXPECT_TRUE(f.prompts.shown().isEmpty());
    EXPECT_TRUE(p.mainWindow().mnuremoveaddon->isEnabled());
}
