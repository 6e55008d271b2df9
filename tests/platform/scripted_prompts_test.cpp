#include "support/scripted_prompts.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

using platform::Answer;
using platform::Buttons;
using platform::Icon;
using testsupport::ScriptedPrompts;

// The test prompts must catch a road that skips a question it was scripted to ask.
TEST(ScriptedPrompts, AnswersNeverAskedForFailTheTest) {
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedPrompts p;
            p.expectMessage("Save Demo?", Answer::Yes).expectInput(QStringLiteral("x"));
            EXPECT_EQ(p.message("Save Demo?", "?", Buttons::YesNo, Icon::Question), Answer::Yes);
        },
        "Scripted input box was never asked for");

    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedPrompts p;
            p.expectMessage("Save Demo?");
            p.clear();
        },
        "Scripted message box \"Save Demo?\" was never asked for");

    // Every answer taken: nothing fails, and clear starts a fresh script.
    ScriptedPrompts p;
    p.expectFolder(QStringLiteral("/a"));
    EXPECT_EQ(p.chooseFolder("t", "/"), QStringLiteral("/a"));
    p.clear();
    EXPECT_TRUE(p.shown().isEmpty());
}
