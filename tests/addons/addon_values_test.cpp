/*
 * Checks the arithmetic behind editing an add-on variable: scroll steps from a maximum, limits and
 * fallback from a variable, and typed text turned into a value. valueBounds produces the
 * ValueBounds that typedValue checks against, and the last test runs the two in that order.
 */
#include "addons/addon_values.h"

#include <gtest/gtest.h>

using namespace addons;

TEST(AddonValues, ScrollStepsFollowTheMaximum) {
    struct Case {
        int maximum, small, large;
    };
    // From 100 up the steps are maximum / 100 and maximum / 25, rounded down: 32767 gives 327 and
    // 1310. Below 100 they stay at 1 and 2, though 99 / 25 would be 3.
    for (const Case& c : {Case{250, 2, 10}, Case{99, 1, 2}, Case{100, 1, 4}, Case{32767, 327, 1310},
                          Case{0, 1, 2}, Case{-500, 1, 2}}) {
        const ScrollSteps s = scrollSteps(c.maximum);
        EXPECT_EQ(s.small, c.small) << c.maximum;
        EXPECT_EQ(s.large, c.large) << c.maximum;
    }
}

TEST(AddonValues, TypedTextIsCheckedAgainstTheBounds) {
    const ValueBounds b{-10, 250, 6};
    struct Case {
        const char* text;
        int value;
        bool rejected;
    };
    // Reading stops at the first character that does not fit a whole number, so "3.9" gives 3. A
    // refused text gives the fallback 6, not the nearest bound.
    const Case cases[] = {
        {"250", 250, false},  {"251", 6, true},
        {"-10", -10, false},  {"-11", 6, true},
        {"12abc", 12, false}, {"abc", 0, false},
        {"  42", 42, false},  {"", 0, false},
        {"+7", 7, false},     {"99999999999999", 6, true},
        {"3.9", 3, false},
    };
    for (const Case& c : cases) {
        const TypedValue v = typedValue(QString::fromLatin1(c.text), b);
        EXPECT_EQ(v.value, c.value) << c.text;
        EXPECT_EQ(v.rejected, c.rejected) << c.text;
    }
    // Letters alone count as 0, which a range from 1 refuses.
    EXPECT_TRUE(typedValue(QStringLiteral("abc"), ValueBounds{1, 5, 2}).rejected);
}

TEST(AddonValues, AnOutOfRangeDefaultIsBroughtWithinTheBounds) {
    AddonVariable v;
    v.minimum = 5;
    v.maximum = 50;
    v.defaultValue = 99;
    EXPECT_EQ(valueBounds(v).fallback, 50);
    v.defaultValue = -3;
    EXPECT_EQ(valueBounds(v).fallback, 5);

    v.maximum = 1; // below the minimum: the range shrinks to the minimum
    const ValueBounds b = valueBounds(v);
    EXPECT_EQ(b.maximum, 5);
    const TypedValue t = typedValue(QStringLiteral("9"), b);
    EXPECT_TRUE(t.rejected);
    EXPECT_EQ(t.value, 5);
}
