/*
 * Tests the value editor's number helpers against tables: reading and rounding the number at the
 * start of a text, and deriving scroll steps from a parameter's maximum.
 */
#include "params/value_editor.h"

#include <gtest/gtest.h>

using namespace params;

TEST(ValueEditor, ValueBoxTextReadsItsLeadingNumberRoundedHalfToEven) {
    struct Case {
        const char* text;
        double read;
        double rounded;
    };
    // An exponent without digits is dropped, so 12e reads as 12.
    const Case cases[] = {
        {"150", 150, 150},  {"  42abc", 42, 42}, {"-7", -7, -7},    {"12.5", 12.5, 12},
        {"13.5", 13.5, 14}, {"-2.5", -2.5, -2},  {"1e2", 100, 100}, {"12e", 12, 12},
        {"", 0, 0},         {"abc", 0, 0},       {"-", 0, 0},       {".", 0, 0},
        {"x12", 0, 0},      {".5", 0.5, 0},      {"+3", 3, 3},
    };
    for (const Case& c : cases) {
        const double n = leadingNumber(QString::fromLatin1(c.text));
        EXPECT_DOUBLE_EQ(n, c.read) << '"' << c.text << '"';
        EXPECT_DOUBLE_EQ(roundHalfEven(n), c.rounded) << '"' << c.text << '"';
    }
}

TEST(ValueEditor, ScrollStepsFollowTheMaximum) {
    struct Case {
        int max;
        int small;
        int large;
    };
    // Below 100 in magnitude the steps are 1 and 2; from there they are a hundredth and a
    // twenty-fifth, cut to whole numbers: 32767 gives 327 and 1310.
    const Case cases[] = {
        {0, 1, 2},      {99, 1, 2},         {100, 1, 4}, {250, 2, 10},
        {1000, 10, 40}, {32767, 327, 1310}, {-1, 1, 2},  {-1000, 10, 40},
    };
    for (const Case& c : cases) {
        const ScrollSteps steps = scrollSteps(c.max);
        EXPECT_EQ(steps.small, c.small) << c.max;
        EXPECT_EQ(steps.large, c.large) << c.max;
    }
}
