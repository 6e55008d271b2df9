/*
 * Checks that loading an add-on folder into a slot fills that slot's row of the shared
 * AddonsState, or fails with a named step and leaves the row as it was. An AddonBuilder writes the
 * add-on into a temporary folder, whole or cut at a byte offset, and loadAddonSlot reads it from
 * there. The cases sit on the edges of the table: slots 25 and 26, and 101 and 102 variables.
 */
#include "addons/addon_slots.h"
#include "support/addon_builder.h"
#include "support/qt_printers.h"
#include "support/temp_folders.h"

#include <gtest/gtest.h>

using namespace addons;
using testsupport::AddonBuilder;
using testsupport::TempFolder;

namespace {

AddonBuilder withVariables(int count) {
    // The blanks around the caption are there to be trimmed: the load test expects "Vars".
    // Variable i holds value i, so a value that lands in the wrong column shows.
    AddonBuilder b(QStringLiteral(" Vars "));
    for (int i = 0; i < count; ++i)
        b.variable(QStringLiteral("V%1").arg(i), QStringLiteral("Title %1").arg(i), i, 0, 500, 1);
    return b;
}

} // namespace

TEST(AddonSlots, LoadFillsTheSlotsRowAndTheHeader) {
    TempFolder t;
    withVariables(3).writeTo(t.path(), QStringLiteral("A"));
    AddonsState state;
    const SlotLoad r = loadAddonSlot(state, 4, t.file(QStringLiteral("A")), QStringLiteral("A"));
    ASSERT_TRUE(r.loaded()) << r.message.toStdString();
    EXPECT_EQ(r.caption, QStringLiteral("Vars"));
    EXPECT_EQ(state.AddonHeader.variableCount, 3);
    EXPECT_EQ(trimBlanks(state.AddonVariables[4][2].name), QStringLiteral("V2"));
    EXPECT_EQ(state.AddonVariables[4][2].value, 2);
    EXPECT_TRUE(state.AddonVariables[4][3].name.isEmpty());
    EXPECT_TRUE(state.AddonVariables[3][0].name.isEmpty());
}

TEST(AddonSlots, FailuresNameTheirStepAndLeaveTheRowAlone) {
    struct Case {
        const char* what;
        int slot;
        int variables;
        int truncateAt; // -1: whole file; -2: no file at all (a plain folder)
        const char* step;
    };
    // With two variables, 5070 + 300 = 5370 ends inside the second one, which starts at 5334, and
    // fails in FRH. 5070 + 528 + 3 = 5601 lies just past both and fails in FRK.
    const Case cases[] = {
        {"no description file", 0, 0, -2, "FO"},
        {"header cut short", 0, 2, 2000, "FRH"},
        {"variables cut short", 0, 2, 5070 + 300, "FRH"},
        {"reserved words cut short", 0, 2, 5070 + 2 * 264 + 3, "FRK"},
        {"variables in slot 26", 26, 1, -1, "FRH"},
        {"variables in slot 29", 29, 1, -1, "FRH"},
        {"variables beyond the table", 0, 102, -1, "FRH"},
        {"variables after the thirtieth slot", 30, 1, -1, "FRH"},
    };
    for (const Case& c : cases) {
        TempFolder t;
        const AddonBuilder b = withVariables(c.variables);
        if (c.truncateAt == -2)
            t.makeFolder(QStringLiteral("A"));
        else if (c.truncateAt == -1)
            b.writeTo(t.path(), QStringLiteral("A"));
        else
            b.writeTruncatedTo(t.path(), QStringLiteral("A"), c.truncateAt);

        AddonsState state;
        // 77 marks the row, so a partial write before the failure would show. The guard keeps a
        // slot that has no row from indexing outside the table.
        if (c.slot < kVariableRows)
            state.AddonVariables[c.slot][0].value = 77;
        const SlotLoad r =
            loadAddonSlot(state, c.slot, t.file(QStringLiteral("A")), QStringLiteral("A"));
        EXPECT_EQ(r.failedStep, QString::fromLatin1(c.step)) << c.what;
        EXPECT_FALSE(r.message.isEmpty()) << c.what;
        if (c.slot < kVariableRows) {
            EXPECT_EQ(state.AddonVariables[c.slot][0].value, 77) << c.what;
        }
    }
}

TEST(AddonSlots, AddonsWithoutVariablesLoadInEveryHighSlot) {
    TempFolder t;
    withVariables(0).writeTo(t.path(), QStringLiteral("A"));
    withVariables(101).writeTo(t.path(), QStringLiteral("B"));
    AddonsState state;
    // Slots 26 and up refuse a single variable in the test above, but with none there is nothing
    // to store, so they load.
    for (int slot : {26, 29, 30})
        EXPECT_TRUE(
            loadAddonSlot(state, slot, t.file(QStringLiteral("A")), QStringLiteral("A")).loaded())
            << slot;
    EXPECT_TRUE(
        loadAddonSlot(state, 25, t.file(QStringLiteral("B")), QStringLiteral("B")).loaded());
    EXPECT_EQ(trimBlanks(state.AddonVariables[25][100].name), QStringLiteral("V100"));
}
