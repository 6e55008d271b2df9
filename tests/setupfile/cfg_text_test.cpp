/*
 * Checks access to the config file at the level of its text: finding a key, replacing its line,
 * reading its number or raw text, and writing the file back. Finding and replacing share one rule,
 * the first place where the key's text occurs, whatever its letter case, so callers add " =" to
 * step past bare names in comments. Tables of text and expected result cover the string functions.
 * The WriteDukeCfg tests work in a temporary folder and depend on whether the buffer has read a
 * file before the write.
 */
#include "setupfile/cfg_text.h"

#include "setupfile/cfg_file.h"
#include "setupfile/cfg_fixture.h"
#include "support/temp_folders.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace setupfile;

namespace {

struct SearchCase {
    const char* name;
    QString text;
    QString key;
    // Offset in characters from the start of the text, or -1 without a match.
    qsizetype expected;
};

TEST(CfgKeySearch, FindsTheFirstOccurrenceIgnoringCase) {
    // A CR LF counts as two characters: "Out = 0\r\n" is 9 long and ";ScreenMode\r\n" is 13. The
    // search does not ask for the start of a line or name, so "Tilt =" is found at 3 inside
    // "MaxTilt =". An empty key gives -1, where a plain indexOf would give 0.
    const SearchCase cases[] = {
        {"small letters in the file", "Out = 0\r\nscreensize = 48\r\n", "ScreenSize =", 9},
        {"inside a longer name", "MaxTilt = 3\r\nTilt = 1\r\n", "Tilt =", 3},
        {"inside a comment", "; Tilt = on\r\nTilt = 1\r\n", "Tilt =", 2},
        {"bare comment name does not hold the blank", ";ScreenMode\r\nScreenMode = 2\r\n",
         "ScreenMode =", 13},
        {"absent", "Detail = 1\r\n", "Messages =", -1},
        {"empty key never matches", "Detail = 1\r\n", "", -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(findCfgKey(c.text, c.key), c.expected) << c.name;
}

struct ReplaceCase {
    const char* name;
    QString text;
    QString key;
    QString line;
    QString expected;
};

TEST(ReplaceCfgLine, ReplacesFromTheKeyToTheLineEnd) {
    // Text before the match stays, and everything from the match up to the first CR or LF is
    // exchanged: in "MaxTilt = 3" the last 8 characters become "Tilt =  0", and the real Tilt line
    // keeps its 1. A lone CR has to count as a line end, or the rest of a CR-only text would be
    // lost.
    const ReplaceCase cases[] = {
        {"small letters take the program's spelling", "A = 1\r\nscreensize = 48\r\nB = 2\r\n",
         "ScreenSize =", "ScreenSize =  52", "A = 1\r\nScreenSize =  52\r\nB = 2\r\n"},
        {"longer name: text before the match stays", "MaxTilt = 3\r\nTilt = 1\r\n",
         "Tilt =", "Tilt =  0", "MaxTilt =  0\r\nTilt = 1\r\n"},
        {"comment holding the key wins", "; Tilt = on\r\nTilt = 1\r\n", "Tilt =", "Tilt =  0",
         "; Tilt =  0\r\nTilt = 1\r\n"},
        {"absent key adds nothing", "A = 1\r\n", "Tilt =", "Tilt =  0", "A = 1\r\n"},
        {"last line without line end", "A = 1\r\nTilt = 1", "Tilt =", "Tilt =  0",
         "A = 1\r\nTilt =  0"},
        {"LF-only text keeps the following lines", "A = 1\nTilt = 1\nB = 2\nC = 3\n",
         "Tilt =", "Tilt =  0", "A = 1\nTilt =  0\nB = 2\nC = 3\n"},
        {"CR-only text keeps the following lines", "Tilt = 1\rB = 2\r", "Tilt =", "Tilt =  0",
         "Tilt =  0\rB = 2\r"},
        {"empty value line", "PlayerName =\r\nX = 1\r\n", "PlayerName =", "PlayerName = \"DUKE\"",
         "PlayerName = \"DUKE\"\r\nX = 1\r\n"},
    };
    for (const auto& c : cases) {
        // A copy, because the function edits the text in place and the case is const.
        QString text = c.text;
        replaceCfgLine(text, c.key, c.line);
        EXPECT_EQ(text, c.expected) << c.name;
    }
}

struct NumberCase {
    const char* text;
    qint32 expected;
};

TEST(GetCfgValue, ConvertsTheNumericPrefix) {
    // Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4, and 25E-1, which is 2.5, gives 2.
    // Reading stops where the number can no longer continue, so "12abc" is 12 and "4e" is 4; a
    // value with no number at its start is 0 and still ok. &H is base 16 and &O base 8, so &O17 is
    // 8 + 7 = 15. The lowest number is written as a subtraction because 2147483648 does not fit an
    // int.
    const NumberCase cases[] = {
        {"  64", 64},
        {" ", 0},
        {" 8\r", 8},
        {" 2.5", 2},
        {" 3.5", 4},
        {" -2.5", -2},
        {" 0.5", 0},
        {" 1.5", 2},
        {" -7", -7},
        {" +7", 7},
        {" - 4", 0},
        {" ~", 0},
        {" 65535", 65535},
        {" 12abc", 12},
        {" 1 2", 1},
        {" &H1F", 31},
        {" &h10", 16},
        {" &O17", 15},
        {" &Q1", 0},
        {" 1e3", 1000},
        {" 1.5E+1", 15},
        {" 25E-1", 2},
        {" 4e", 4},
        {" 5E+", 5},
        {" 1D2", 100},
        {" .75", 1},
        {" 7.", 7},
        {" \"DUKE\"", 0},
        {" 0x220", 0},
        {" 1e-400", 0},
        {"\t9", 9},
        {" 2147483647", 2147483647},
        {" -2147483648", -2147483647 - 1},
    };
    for (const auto& c : cases) {
        // The second line guards the end of the value: for " ", a reader that skipped the line end
        // as white space would return 99 instead of 0.
        const CfgNumber number = GetCfgValue(QStringLiteral("Key =") + QLatin1String(c.text) +
                                                 QStringLiteral("\nNext = 99\n"),
                                             u"Key =");
        EXPECT_TRUE(number.ok) << c.text;
        EXPECT_EQ(number.value, c.expected) << c.text;
    }
}

// The value is 0 in these cases, so ok is what separates them from a line that really says 0.
// &HFFFFFFFF is refused and does not turn into -1.
TEST(GetCfgValue, ReportsWhatCannotBeReadAsZero) {
    const struct {
        const char* name;
        QString text;
        QString key;
    } cases[] = {
        {"absent key", "Detail = 1\r\n", "Messages ="},
        {"beyond 32 bits", "Executions = 3000000000\r\n", "Executions ="},
        {"beyond 32 bits by exponent", "Executions = 1e10\r\n", "Executions ="},
        {"hexadecimal beyond 32 bits", "Executions = &HFFFFFFFF\r\n", "Executions ="},
        {"no = after the key", "Detail\r\n", "Detail"},
    };
    for (const auto& c : cases) {
        const CfgNumber number = GetCfgValue(c.text, c.key);
        EXPECT_FALSE(number.ok) << c.name;
        EXPECT_EQ(number.value, 0) << c.name;
    }
}

TEST(GetCfgValue, ReadsTheLineOfTheKeyWhateverTheLineEnds) {
    for (const QString& lineEnd : {QStringLiteral("\r\n"), QStringLiteral("\n")}) {
        const QString text = testfixture::setupProgramCfg(lineEnd);
        EXPECT_EQ(GetCfgValue(text, u"ScreenSize =").value, 48);
        EXPECT_EQ(GetCfgValue(text, u"IrqNumber =").value, 0);
        EXPECT_EQ(GetCfgValue(text, u"crosshairs =").value, 0);
        EXPECT_EQ(GetCfgValue(text, u"RunMode =").value, 1);
    }
    // The last line has no line end here and must be read up to the end of the text.
    EXPECT_EQ(GetCfgValue(QStringLiteral("A = 1\r\nLast = 5"), u"Last =").value, 5);
}

TEST(Getstrnoqfromline, ReturnsTheRawTextAfterTheEqualsSign) {
    // The line end is cut off but nothing else, so callers get the blank after "=" and the quotes.
    // A bare key works because the "=" is looked for after the match. An absent key and an empty
    // value both give an empty string, and the result cannot tell them apart.
    const struct {
        const char* name;
        QString text;
        QString key;
        QString expected;
    } cases[] = {
        {"leading blank kept", "BlasterAddress = 0x220\r\nX = 1\r\n", "BlasterAddress =", " 0x220"},
        {"quotes kept", "RTSName = \"DUKE.RTS\"\r\n", "RTSName =", " \"DUKE.RTS\""},
        {"bare key finds the = after it", "MidiPort = 0x330\r\n", "MidiPort", " 0x330"},
        {"LF-only line", "MidiPort = 0x330\nBlasterEmu = 0x620\n", "MidiPort =", " 0x330"},
        {"last line", "MidiPort = 0x330", "MidiPort =", " 0x330"},
        {"nothing after =", "MidiPort =\r\n", "MidiPort =", ""},
        {"absent key", "X = 1\r\n", "MidiPort =", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Getstrnoqfromline(c.text, c.key), c.expected) << c.name;
}

// Appended to "Tilt = ", the text for 0 gives the two blanks of "Tilt =  0"; for -4 the sign takes
// the place of the second blank.
TEST(SignedNumberText, PutsABlankWhereTheSignWouldStand) {
    EXPECT_EQ(signedNumberText(48), " 48");
    EXPECT_EQ(signedNumberText(0), " 0");
    EXPECT_EQ(signedNumberText(-4), "-4");
}

TEST(WriteDukeCfg, ReplacesTheFileOfAnyLetterCase) {
    testsupport::TempFolder game;
    // Stored in small letters, while the read below asks for capitals and must still succeed.
    game.write(QStringLiteral("duke3d.cfg"), "old\r\n");
    core::TextBuffer buffer;
    ASSERT_TRUE(buffer.readFile(game.file(QStringLiteral("DUKE3D.CFG"))));
    // Replacing the text after the read does not undo the read, so the write below is allowed.
    buffer.setText(testfixture::setupProgramCfg());

    ASSERT_TRUE(WriteDukeCfg(buffer, game.path()));

    // One name in the folder, in its old letters, shows that the file was replaced; a new
    // DUKE3D.CFG beside it would fail here.
    EXPECT_EQ(QDir(game.path()).entryList(QDir::Files), QStringList{"duke3d.cfg"});
    EXPECT_EQ(game.read(QStringLiteral("duke3d.cfg")), core::TextBuffer::toBytes(buffer.text()));
}

TEST(WriteDukeCfg, ATextNeverReadIsNotWritten) {
    testsupport::TempFolder game;
    core::TextBuffer buffer;
    buffer.setText(QStringLiteral("[Setup]\r\n")); // edits made to a text that was never read
    QString error;
    // A refused write leaves no file behind and gives its reason through the error argument, which
    // the later call leaves out.
    EXPECT_FALSE(WriteDukeCfg(buffer, game.path(), &error));
    EXPECT_FALSE(game.has(QStringLiteral("DUKE3D.CFG")));
    EXPECT_EQ(error, noDukeCfgMessage(game.path()));

    game.write(QStringLiteral("DUKE3D.CFG"), "[Setup]\r\n");
    ASSERT_TRUE(buffer.readFile(game.file(QStringLiteral("DUKE3D.CFG"))));
    buffer.clear(); // what a start-up without the file leaves
    // The same buffer has read the file, but clear() takes the permission away again. A write at
    // this point would replace the player's settings with an empty text.
    EXPECT_FALSE(WriteDukeCfg(buffer, game.path()));
    EXPECT_EQ(game.read(QStringLiteral("DUKE3D.CFG")), "[Setup]\r\n");
}

} // namespace

// Both bases share the limit 2147483647, as &O17777777777 is the same number as &H7FFFFFFF.
// &H100000000 is 2^32, whose low 32 bits are 0, so its value alone would look right even if the
// number were cut short; the check of ok tells the difference.
TEST(GetCfgValue, RadixValuesEndAtTheLargest32BitNumber) {
    const struct {
        const char* text;
        bool ok;
        qint32 expected;
    } cases[] = {
        {" &H7FFFFFFF", true, 2147483647},
        {" &H80000000", false, 0}, // 2^31: refused, not wrapped to a negative number
        {" &H100000000", false, 0},
        {" &O17777777777", true, 2147483647},
        {" &O20000000000", false, 0},
    };
    for (const auto& c : cases) {
        const CfgNumber number = GetCfgValue(
            QStringLiteral("Key =") + QLatin1String(c.text) + QStringLiteral("\r\n"), u"Key =");
        EXPECT_EQ(number.ok, c.ok) << c.text;
        EXPECT_EQ(number.value, c.expected) << c.text;
    }
}
