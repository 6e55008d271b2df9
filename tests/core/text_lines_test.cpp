/*
 * Checks text helpers with small tables: which line break a text uses, the trimming of spaces, and
 * the replacing of a line that begins with a key.
 */
#include "core/text_lines.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

TEST(TextLines, ATextsLineBreakIsTheOneMostOfItsLinesUse) {
    const struct {
        const char* text;
        const char* lineBreak;
    } cases[] = {
        {"a\r\nb\r\n", "\r\n"},
        {"a\nb", "\n"},
        {"a\rb\r", "\r"},
        {"a\r\r\nb\r\nc\nd\r\n", "\r\n"}, // a lone CR first, then an empty line
        {"a\nb\r\nc\n", "\n"},
        {"a\nb\r\n", "\r\n"}, // a tie
        {"a\rb\n", "\n"},
        {"no break", "\r\n"},
    };
    // CRLF counts as one break. The fourth text has three of them, one lone CR and one lone LF, so
    // CRLF wins. In the ties shown CRLF goes before LF and LF before CR, and a text without breaks
    // gets CRLF.
    for (const auto& c : cases)
        EXPECT_EQ(core::lineBreakOf(QString::fromLatin1(c.text)), QString::fromLatin1(c.lineBreak))
            << QString::fromLatin1(c.text).toStdString();
}

TEST(TextLines, TrimBlanksTakesOnlySpacesFromBothEnds) {
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {
        {"", ""},   {" ", ""},        {"     ", ""},      {"  a  ", "a"},
        {"a", "a"}, {" a b ", "a b"}, {"\ta\t", "\ta\t"}, // tabs are not blanks here
    };
    for (const auto& c : cases)
        EXPECT_EQ(core::trimBlanks(QString::fromLatin1(c.text)), QString::fromLatin1(c.expected))
            << '"' << c.text << '"';
}

TEST(TextLines, AKeyLineReplaceKeepsTheLineEnd) {
    const struct {
        QString text, key, line, result;
    } cases[] = {
        {"a\r\ndefine X 1 // c\r\nb", "DEFINE x", "define X 2", "a\r\ndefine X 2\r\nb"},
        {"define X 1\nb", "define X", "define X 3", "define X 3\nb"},
        {"define X 1", "define X", "define X 4", "define X 4"},
        {"define Y 1\r\n", "define X", "define X 5", "define Y 1\r\n"},
        {"define Y 1\r\n", "", "oops", "define Y 1\r\n"},
    };
    for (const auto& c : cases) {
        // A copy is needed because replaceKeyLine changes the text in place. The key matches
        // ignoring case, the whole line goes, a trailing comment included, and an empty key
        // matches nothing.
        QString text = c.text;
        core::replaceKeyLine(text, c.key, c.line);
        EXPECT_EQ(text, c.result);
    }
}
