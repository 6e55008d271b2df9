/*
 * Checks the tables that tie controller buttons to lines of the setup file. A table goes with the
 * whole file text into readSlots, which gives back one value per row, and such a list returns
 * through setSlots, which edits the text in place. Values and rows are matched by position alone,
 * so a list must keep the order of the table it was read with. The joystick and game pad tables
 * share sixteen keys, so a write through one shows in the next read through the other.
 */
#include "setupfile/controller_slots.h"

#include "binding_cfg_fixture.h"
#include "qstring_printer.h"

#include <gtest/gtest.h>

using namespace setupfile;

namespace {

QStringList keysOf(const QList<ControllerSlot>& table) {
    QStringList keys;
    for (const ControllerSlot& slot : table)
        keys.append(slot.key);
    return keys;
}

} // namespace

TEST(ControllerSlots, GamePadEditsTheJoystickLinesWithItsHatsDisabled) {
    const QList<ControllerSlot>& pad = gamePadSlots();
    ASSERT_EQ(pad.size(), 20);
    // Sharing holds row by row: the pad's first sixteen keys equal the whole joystick table in the
    // same order, and its last four rows are its own.
    EXPECT_EQ(keysOf(pad).mid(0, 16), keysOf(joystickSlots()));
    for (const ControllerSlot& slot : pad) {
        const bool hat = slot.label.startsWith(QStringLiteral("Hat"));
        EXPECT_EQ(slot.enabled, !hat) << slot.name.toStdString();
    }
    for (const ControllerSlot& slot : joystickSlots())
        EXPECT_TRUE(slot.enabled);
    EXPECT_EQ(keysOf(pad).mid(16), QStringList({"GamePadDigitalAxes0_0", "GamePadDigitalAxes0_1",
                                                "GamePadDigitalAxes1_0", "GamePadDigitalAxes1_1"}));
}

TEST(ControllerSlots, ReadTheFirstQuotedValueAfterTheBareKey) {
    EXPECT_EQ(readSlots(testsupport::setupProgramCfg(), mouseSlots()),
              QStringList({"Fire", "Strafe", "Move_Forward", "", "Open", ""}));
    // A disabled row is still read: row 5, JoystickButton5, is one of the pad's hats and yields
    // Look_Right.
    EXPECT_EQ(readSlots(testsupport::setupProgramCfg(QStringLiteral("\n")), gamePadSlots()),
              QStringList({"Fire",
                           "Strafe",
                           "Run",
                           "Open",
                           "Aim_Up",
                           "Look_Right",
                           "Aim_Down",
                           "Look_Left",
                           "",
                           "Inventory",
                           "",
                           "",
                           "",
                           "",
                           "",
                           "",
                           "Turn_Left",
                           "Turn_Right",
                           "Move_Forward",
                           "Move_Backward"}));

    struct Case {
        const char* what;
        QString text;
        QString expected;
    };
    // In the third case MouseButton0 has no quotes of its own, so the search runs on past the line
    // end and returns Fire, which belongs to MouseButton1.
    const Case cases[] = {
        {"no blank before the equals sign", "MouseButton0= \"Jump \"\r\n", "Jump "},
        {"letter case of the key", "mousebutton0 = \"Jump\"\r\n", "Jump"},
        {"quote search crosses the line end", "MouseButton0 =\r\nMouseButton1 = \"Fire\"\r\n",
         "Fire"},
        {"key absent", "MouseButton1 = \"Fire\"\r\n", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(readSlots(c.text, mouseSlots()).value(0), c.expected) << c.what;
}

TEST(ControllerSlots, ButtonLineTrimsTheFunctionName) {
    EXPECT_EQ(buttonLine("MouseButton0", "Fire "), "MouseButton0 = \"Fire\"");
    EXPECT_EQ(buttonLine("JoystickButton4", "  Aim_Up  "), "JoystickButton4 = \"Aim_Up\"");
    EXPECT_EQ(buttonLine("MouseButtonClicked0", ""), "MouseButtonClicked0 = \"\"");
}

TEST(ControllerSlots, SetReplacesEachKeyLineAndLeavesTheRest) {
    for (const QString& lineEnd : {QStringLiteral("\r\n"), QStringLiteral("\n")}) {
        SCOPED_TRACE(lineEnd == "\n" ? "LF" : "CR LF");
        const QString original = testsupport::setupProgramCfg(lineEnd);
        QString text = original;
        // Position picks the line: value 0 goes to MouseButton0, value 2 to MouseButton2, and
        // values 4 and 5 to MouseButtonClicked1 and MouseButtonClicked2.
        setSlots(text, mouseSlots(), {"Jump ", "Strafe", "Open ", "", " Run", "Crouch "});
        setMouseAiming(text, true);

        QString expected = original;
        expected.replace("MouseButton0 = \"Fire\"", "MouseButton0 = \"Jump\"");
        expected.replace("MouseButton2 = \"Move_Forward\"", "MouseButton2 = \"Open\"");
        expected.replace("MouseButtonClicked1 = \"Open\"", "MouseButtonClicked1 = \"Run\"");
        expected.replace("MouseButtonClicked2 = \"\"", "MouseButtonClicked2 = \"Crouch\"");
        expected.replace("MouseAiming = 0", "MouseAiming = 1");
        EXPECT_EQ(text, expected);

        setMouseAiming(text, false);
        // Joining the line end to the search proves that nothing of the old value is left behind
        // the 0.
        EXPECT_TRUE(text.contains("MouseAiming = 0" + lineEnd));
        EXPECT_FALSE(text.contains("MouseAiming = 1"));
    }
}

TEST(ControllerSlots, SetWritesOnlyLinesFoundByKeyAndEquals) {
    // The read finds the bare key, the write needs "key =": a line without the blank is
    // shown but stays; a key missing from the file gets no line.
    const QString text = "MouseButton0= \"Fire\"\r\nMouseButton1 = \"Open\"\r\n";
    QString written = text;
    setSlots(written, mouseSlots(), readSlots(text, mouseSlots()).replaceInStrings("Open", "Jump"));
    EXPECT_EQ(written, "MouseButton0= \"Fire\"\r\nMouseButton1 = \"Jump\"\r\n");
}

TEST(ControllerSlots, JoystickAndGamePadShareLinesAndTheLaterSetWins) {
    QString text = testsupport::setupProgramCfg();
    // A hat written with surrounding blanks by hand.
    text.replace("JoystickButton5 = \"Look_Right\"", "JoystickButton5 = \" Look_Right \"");

    QStringList joy = readSlots(text, joystickSlots());
    joy[0] = "Jump ";
    // The whole list is written, not just row 0, which is why the untouched JoystickButton5 loses
    // its blanks here.
    setSlots(text, joystickSlots(), joy);

    QStringList pad = readSlots(text, gamePadSlots());
    EXPECT_EQ(pad[0], "Jump");
    EXPECT_EQ(pad[5], "Look_Right"); // trimmed by the joystick's Set
    pad[0] = "Crouch ";
    pad[16] = "Strafe_Left ";
    setSlots(text, gamePadSlots(), pad);

    EXPECT_EQ(readSlots(text, joystickSlots()).value(0), "Crouch");
    EXPECT_TRUE(text.contains("\r\nJoystickButton0 = \"Crouch\"\r\n"));
    EXPECT_TRUE(text.contains("\r\nJoystickButton4 = \"Aim_Up\"\r\n"));
    EXPECT_TRUE(text.contains("\r\nGamePadDigitalAxes0_0 = \"Strafe_Left\"\r\n"));
    // A single occurrence shows that both writes replaced the line instead of adding another one.
    EXPECT_EQ(text.count("JoystickButton0"), 1);
}
