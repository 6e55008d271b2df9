/*
 * Checks how the two keys of each keyboard function are read from the setup file, edited and
 * written back. The order of keyboardFunctionNames fixes the rows: entry i of both lists in
 * KeyColumns belongs to name i. readKeyBindings fills the columns from the text,
 * clearDuplicateKeys empties other uses of a newly chosen key, and setKeyBindings changes the
 * matching lines in place. A name's trailing blank is part of what is searched for and of the line
 * written, so it must not be trimmed away.
 */
#include "setupfile/key_bindings.h"

#include "binding_cfg_fixture.h"
#include "qstring_printer.h"

#include <gtest/gtest.h>

using namespace setupfile;

namespace {

const QStringList& names() {
    return keyboardFunctionNames();
}

// The name must be given exactly as listed, blank included: "Jump " is found, while "Jump" would
// give -1, which is no valid row.
int rowOf(const QString& name) {
    return int(names().indexOf(name));
}

} // namespace

TEST(KeyboardFunctionNames, FiftyTwoNamesAndExactlyThirtyThreeKeepATrailingBlank) {
    ASSERT_EQ(names().size(), kKeyboardFunctionCount);
    int withBlank = 0;
    QStringList bare;
    for (const QString& name : names()) {
        EXPECT_FALSE(name.endsWith(QStringLiteral("  "))) << name.toStdString();
        EXPECT_FALSE(name.startsWith(QLatin1Char(' '))) << name.toStdString();
        // Adds one for each name that ends in a blank, since a true bool counts as 1.
        withBlank += name.endsWith(QLatin1Char(' '));
        bare.append(name.trimmed());
    }
    EXPECT_EQ(withBlank, 33);
    // Duplicates are looked for without the blanks, because two names differing only in a trailing
    // blank would stand for the same key in the file.
    bare.removeDuplicates();
    EXPECT_EQ(bare.size(), kKeyboardFunctionCount);
    for (const char* name : {"Map ", "Weapon_1 ", "Weapon_10 ", "Look_Up", "Look_Down ", "Jetpack"})
        EXPECT_TRUE(names().contains(QString::fromLatin1(name))) << name;
}

// The readers look for the search text anywhere, ignoring letter case, and then take the first or
// second quoted value after it. They do not stop at line ends: if Jump has only "A" on its line,
// its second key comes out as the Z of the Crouch line below.
TEST(QuotedKeyReaders, ReadTheKeysOfTheFirstMatch) {
    struct Case {
        const char* what;
        QString text;
        // The trailing blank decides the match. "Map " passes over Map_Follow_Mode and finds Tab,
        // whereas "Map" stops at the longer name and returns F.
        QString search;
        QString first;
        // Empty for a name that is absent as well as for a key that is empty, so the result does
        // not tell the two apart.
        QString second;
    };
    const Case cases[] = {
        {"plain line", QStringLiteral("Jump = \"A\" \"/\"\r\n"), "Jump ", "A", "/"},
        {"trailing blank skips the longer name",
         QStringLiteral("Map_Follow_Mode = \"F\" \"\"\r\nMap = \"Tab\" \"M\"\r\n"), "Map ", "Tab",
         "M"},
        {"Weapon_1 never finds Weapon_10",
         QStringLiteral("Weapon_10 = \"0\" \"\"\r\nWeapon_1 = \"1\" \"Kpad1\"\r\n"), "Weapon_1 ",
         "1", "Kpad1"},
        {"name without blank finds the first of both",
         QStringLiteral("Map_Follow_Mode = \"F\" \"\"\r\nMap = \"Tab\" \"M\"\r\n"), "Map", "F", ""},
        {"letter case ignored", QStringLiteral("move_forward = \"Up\" \"KPad8\"\r\n"),
         "Move_Forward ", "Up", "KPad8"},
        {"empty keys", QStringLiteral("Open = \"\" \"\"\r\n"), "Open ", "", ""},
        {"a key of one blank", QStringLiteral("Open = \" \" \"Space\"\r\n"), "Open ", " ", "Space"},
        {"quotes searched across line ends", QStringLiteral("Jump =\r\nCrouch = \"Z\" \"C\"\r\n"),
         "Jump ", "Z", "C"},
        {"second key on the next line", QStringLiteral("Jump = \"A\"\r\nCrouch = \"Z\" \"C\"\r\n"),
         "Jump ", "A", "Z"},
        {"LF line ends", QStringLiteral("Fire = \"LCtrl\" \"RCtrl\"\nOpen = \"Space\" \"\"\n"),
         "Open ", "Space", ""},
        {"match in the middle of a line", QStringLiteral("; Fire = \"X\" \"Y\"\r\n"), "Fire ", "X",
         "Y"},
        {"name absent", QStringLiteral("Jump = \"A\" \"/\"\r\n"), "Crouch ", "", ""},
        {"no quote after the name", QStringLiteral("\"A\" \"B\"\r\nJump = A\r\n"), "Jump ", "", ""},
        {"unclosed value runs to the end", QStringLiteral("Jump = \"A\" \"Kpa"), "Jump ", "A",
         "Kpa"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QString search = c.search;
        EXPECT_EQ(get1key(c.text, search), c.first);
        EXPECT_EQ(get2key(c.text, search), c.second);
        // The search text must come through both calls unchanged, with its trailing blank still in
        // place.
        EXPECT_EQ(search, c.search);
    }
}

TEST(KeyBindings, ReadEveryFunctionOfASetupProgramFile) {
    const KeyColumns keys = readKeyBindings(testsupport::setupProgramCfg());
    ASSERT_EQ(keys.key1.size(), 52);
    ASSERT_EQ(keys.key2.size(), 52);
    EXPECT_EQ(keys.key1[0], "Up");
    EXPECT_EQ(keys.key2[0], "Kpad8");
    // Weapon_1 and Weapon_10 begin alike, so a search without the blank could mix up their keys 1
    // and 0.
    EXPECT_EQ(keys.key1[rowOf("Weapon_1 ")], "1");
    EXPECT_EQ(keys.key1[rowOf("Weapon_10 ")], "0");
    EXPECT_EQ(keys.key1[rowOf("Map ")], "Tab");
    EXPECT_EQ(keys.key1[rowOf("Map_Follow_Mode")], "F");
    EXPECT_EQ(keys.key1[rowOf("Strafe ")], "LAlt");
    EXPECT_EQ(keys.key1[rowOf("Strafe_Left ")], ",");
    // Inside quotes a semicolon is an ordinary key, though the same character begins the file's
    // comment lines.
    EXPECT_EQ(keys.key1[rowOf("Previous_Weapon")], ";");
    EXPECT_EQ(keys.key2[rowOf("Previous_Weapon")], "");
    // The fixture gives every function a first key, so an empty one here means that a name was not
    // found.
    for (int i = 0; i < 52; ++i)
        EXPECT_FALSE(keys.key1[i].isEmpty()) << names()[i].toStdString();
}

TEST(KeyBindings, AFunctionMissingFromTheFileShowsEmptyKeysAndGetsNoLine) {
    const QString text = testsupport::setupProgramCfgWithout(
        [](const QString& line) { return line.startsWith(QStringLiteral("Steroids")); });
    KeyColumns keys = readKeyBindings(text);
    const int row = rowOf("Steroids");
    EXPECT_EQ(keys.key1[row], "");
    EXPECT_EQ(keys.key2[row], "");
    // Its neighbours still read their own lines.
    EXPECT_EQ(keys.key1[row - 1], "I");
    EXPECT_EQ(keys.key1[row + 1], "`");

    // The key set for the missing function has nowhere to go: the write must drop it without
    // adding a line, as the unchanged count of line ends confirms.
    keys.key1[row] = QStringLiteral("R");
    QString written = text;
    setKeyBindings(written, keys);
    EXPECT_FALSE(written.contains(QStringLiteral("Steroids"), Qt::CaseInsensitive));
    EXPECT_EQ(written.count(QStringLiteral("\r\n")), text.count(QStringLiteral("\r\n")));
}

TEST(KeyBindings, SetRewritesTheChangedBindingsAndLeavesEveryOtherLine) {
    for (const QString& lineEnd : {QStringLiteral("\r\n"), QStringLiteral("\n")}) {
        SCOPED_TRACE(lineEnd == "\n" ? "LF" : "CR LF");
        const QString original = testsupport::setupProgramCfg(lineEnd);
        KeyColumns keys = readKeyBindings(original);
        // The three edits cover a replaced key, a cleared one and a key of a single blank, which
        // has to be written as " " and not trimmed to nothing.
        keys.key1[rowOf("Jump ")] = QStringLiteral("Z");
        keys.key1[rowOf("Crouch ")] = QString();
        keys.key2[rowOf("Open ")] = QStringLiteral(" ");

        QString text = original;
        setKeyBindings(text, keys);

        const QStringList before = original.split(lineEnd);
        const QStringList after = text.split(lineEnd);
        // Must stop the test on failure, because the loop below uses the same index for both
        // lists.
        ASSERT_EQ(after.size(), before.size());
        const QStringList changed = {QStringLiteral("Jump"), QStringLiteral("Crouch"),
                                     QStringLiteral("Open")};
        for (int i = 0; i < before.size(); ++i) {
            if (!changed.contains(before[i].section(QLatin1Char('='), 0, 0).trimmed())) {
                EXPECT_EQ(after[i], before[i]) << "line " << i;
            }
        }
        // The name "Jump " brings its own blank and the line form adds another, hence two before
        // the equals sign. Unchanged lines are not rewritten and so keep the spacing they had.
        EXPECT_TRUE(after.contains(QStringLiteral("Jump  = \"Z\" \"/\"")));
        EXPECT_TRUE(after.contains(QStringLiteral("Crouch  = \"\" \"\"")));
        EXPECT_TRUE(after.contains(QStringLiteral("Open  = \"Space\" \" \"")));

        // A second Set finds its own two-blank lines again.
        const KeyColumns reread = readKeyBindings(text);
        EXPECT_EQ(reread.key1, keys.key1);
        EXPECT_EQ(reread.key2, keys.key2);
        QString again = text;
        setKeyBindings(again, reread);
        EXPECT_EQ(again, text);
    }
}

TEST(KeyBindings, BindingLineForms) {
    EXPECT_EQ(keyBindingLine("Fire ", "LCtrl", "RCtrl"), "Fire  = \"LCtrl\" \"RCtrl\"");
    EXPECT_EQ(keyBindingLine("Look_Up", "PgUp", ""), "Look_Up = \"PgUp\" \"\"");
    EXPECT_EQ(keyBindingLine("Open ", " ", ""), "Open  = \" \" \"\"");
}

// Keys are compared without regard to letter case, over both columns and all rows, except for the
// cell just chosen. An empty choice matches nothing, or it would report every unassigned function.
TEST(DuplicateKeys, ClearTheChosenKeyEverywhereElse) {
    // Row 9 is Jump, row 10 Crouch, row 0 Move_Forward.
    const auto base = [] {
        KeyColumns keys;
        for (int i = 0; i < 52; ++i) {
            keys.key1.append(QString());
            keys.key2.append(QString());
        }
        keys.key1[0] = "Up";
        keys.key2[0] = "Kpad8";
        keys.key1[9] = "A";
        keys.key2[9] = "/";
        keys.key1[10] = "Z";
        keys.key2[10] = "c";
        return keys;
    };
    // Begins with a carriage return that splits the message in two; the blank in front of it comes
    // from the function name, as in "Jump ".
    const QString tail = QStringLiteral("\rThe keystroke for this function is cleared!");
    struct Case {
        const char* what;
        bool inKey2; // the double-clicked column
        int row;
        QString chosen;
        bool warn;
        QList<std::pair<int, int>> cleared; // (column 1 or 2, row)
        QStringList messages;
        // Replaces Crouch's second key for one case, so that a single choice of "up" meets two
        // duplicates, "Up" in row 0 and "UP" in row 10.
        QString crouchKey2 = QStringLiteral("c");
    };
    // The spelling in a message depends on the column. A duplicate in the chosen column is shown
    // as stored, so typing "z" reports Z; one in the other column is shown as typed, so KPAD8 is
    // reported although Kpad8 is stored.
    const Case cases[] = {
        {"own second key",
         false,
         9,
         "/",
         true,
         {{2, 9}},
         {"The / key is already used for Jump " + tail}},
        {"own first key, chosen in column 2",
         true,
         9,
         "a",
         true,
         {{1, 9}},
         {"The a key is already used for Jump " + tail}},
        {"other row, same column: the message shows that row's spelling",
         false,
         9,
         "z",
         true,
         {{1, 10}},
         {"The Z key is already used for Crouch " + tail}},
        {"other row, other column",
         false,
         9,
         "KPAD8",
         true,
         {{2, 0}},
         {"The KPAD8 key is already used for Move_Forward " + tail}},
        {"several rows, in row order",
         false,
         9,
         "up",
         true,
         {{1, 0}, {2, 10}},
         {"The Up key is already used for Move_Forward " + tail,
          "The up key is already used for Crouch " + tail},
         "UP"},
        {"check box cleared: cleared silently", false, 9, "Z", false, {{1, 10}}, {}},
        {"unchanged key of its own row", false, 9, "A", true, {}, {}},
        {"empty key clears nothing", false, 9, "", true, {}, {}},
        {"unused key", false, 9, "Q", true, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        KeyColumns keys = base();
        // These are references into keys, so whatever the call clears shows in the comparison
        // below. The double-clicked column has to be passed first.
        QStringList& chosen = c.inKey2 ? keys.key2 : keys.key1;
        QStringList& other = c.inKey2 ? keys.key1 : keys.key2;
        keys.key2[10] = c.crouchKey2;
        // The new key is in place before the call, so the function needs the row number to avoid
        // clearing the very cell it works for.
        chosen[c.row] = c.chosen;
        KeyColumns expected = keys;
        for (const auto& [column, row] : c.cleared)
            (column == 1 ? expected.key1 : expected.key2)[row].clear();

        // The warn flag governs the messages alone; with it off, the duplicate is still cleared.
        const QStringList messages = clearDuplicateKeys(chosen, other, c.row, c.warn);

        EXPECT_EQ(keys.key1, expected.key1);
        EXPECT_EQ(keys.key2, expected.key2);
        EXPECT_EQ(messages, c.messages);
        EXPECT_EQ(chosen[c.row], c.chosen);
    }
}

TEST(KeyPressNames, ByVirtualKeyCode) {
    struct Case {
        int code;
        std::optional<QString> name;
    };
    // Codes 16, 17 and 18 do not say which side was pressed and get the right-hand names, while
    // 0xA0 to 0xA5 tell left from right. Codes without a name give no value, which differs from an
    // empty name.
    const Case cases[] = {
        {8, "BakSpc"},      {9, "Tab"},         {13, "Enter"},       {16, "RShift"},
        {17, "RCtrl"},      {18, "RAlt"},       {0xA0, "LShift"},    {0xA1, "RShift"},
        {0xA2, "LCtrl"},    {0xA3, "RCtrl"},    {0xA4, "LAlt"},      {0xA5, "RAlt"},
        {20, "CapLck"},     {33, "PgUp"},       {34, "PgDn"},        {145, "ScrLck"},
        {35, "End"},        {36, "Home"},       {37, "Left"},        {38, "Up"},
        {39, "Right"},      {40, "Down"},       {45, "Insert"},      {46, "Delete"},
        {144, "NumLck"},    {96, "Kpad0"},      {101, "Kpad5"},      {105, "Kpad9"},
        {106, "Kpad*"},     {107, "Kpad+"},     {108, "KpdEnt"},     {109, "Kpad-"},
        {110, "Kpad."},     {111, "Kpad/"},     {32, "Space"},       {48, "0"},
        {57, "9"},          {65, "A"},          {90, "Z"},           {188, ","},
        {186, ";"},         {192, "`"},         {222, "'"},          {219, "["},
        {220, "\\"},        {27, std::nullopt}, {112, std::nullopt}, {123, std::nullopt},
        {19, std::nullopt}, {91, std::nullopt}, {0, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(keyNameForVirtualKey(c.code), c.name) << "code " << c.code;
}

TEST(KeyPressNames, TheSpecialListNamesKeysAsAKeyPressDoes) {
    QStringList pressNames;
    for (int code = 0; code < 256; ++code) {
        if (const auto name = keyNameForVirtualKey(code))
            pressNames << *name;
    }
    // A listed name that no key press produces would be a second spelling of the same key, and
    // duplicates are found by comparing names.
    for (const QString& special : specialKeyNames())
        EXPECT_TRUE(pressNames.contains(special)) << special.toStdString();
}
