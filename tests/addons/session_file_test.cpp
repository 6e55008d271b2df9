/*
 * Pins down the text form of a session: composeSession must give an exact list of lines, and
 * parseSession must read that back, accept looser lines, and answer a damaged file with a problem
 * text and no session. A file runs from the header through the parameter values and the add-on
 * blocks to the level list. It does not say how many parameter values it holds, so the caller
 * passes that count. The damage tests address lines by their index in the composed sample, so a
 * change to sample() moves them.
 */
#include "support/qt_printers.h"

#include "addons/session_file.h"

#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>

using namespace addons;

namespace {

const QStringList kHeader{"1.00", "Duke Nukem 3D Session File",
                          "This file is compatible with version 1.00 and higher", "---"};

// A level slot takes two lines, file name and then path, so slot n sits at 2n and 2n + 1: slot 32
// is at 64 and 65.
QStringList emptyLevelLines() {
    QStringList lines;
    for (int i = 0; i < 2 * kSessionLevelSlots; ++i)
        lines << QString();
    return lines;
}

QByteArray fileOf(const QStringList& lines, const char* lineEnd = "\r\n") {
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += line.toLatin1() + lineEnd;
    return bytes;
}

// The parameter values touch both ends of 16 bits, and QUIET covers an add-on without variables.
// Composed, the lines are: header 0 to 3, parameter values 4 to 8, BIGGUNS 9 to 13, QUIET 14 to
// 16, "Level List" 17.
Session sample() {
    Session s;
    s.parameterValues = {100, -5, 0, 32767, -32768};
    s.addons = {{"BIGGUNS", {3, -12}}, {"QUIET", {}}};
    s.levels[0] = {"SKYLINE.MAP", "/maps/SKYLINE.MAP"};
    s.levels[32] = {"DOCKS.MAP", "/maps/DOCKS.MAP"};
    return s;
}

} // namespace

TEST(SessionFile, WritesEveryPartInOrderWithCrLfLines) {
    QStringList expected = kHeader;
    expected << " 100 "
             << "-5 "
             << " 0 "
             << " 32767 "
             << "-32768 ";
    // The number after the marker line is the last index, not the count: two values give 1 and
    // none give -1. It is printed with a blank in place of a plus sign and one behind, while the
    // variable values stand bare.
    expected << "BIGGUNS"
             << "Addon Variable save....."
             << " 1 "
             << "3"
             << "-12";
    expected << "QUIET"
             << "Addon Variable save....."
             << "-1 ";
    expected << "Level List";
    QStringList levels = emptyLevelLines();
    levels[0] = "SKYLINE.MAP";
    levels[1] = "/maps/SKYLINE.MAP";
    levels[64] = "DOCKS.MAP";
    levels[65] = "/maps/DOCKS.MAP";
    expected << levels;

    EXPECT_EQ(composeSession(sample()), fileOf(expected));
}

TEST(SessionFile, ReadsBackWhatItWrote) {
    const Session written = sample();
    const SessionParse read = parseSession(composeSession(written), 5);
    ASSERT_TRUE(read.session) << read.problem.toStdString();
    EXPECT_EQ(read.session->parameterValues, written.parameterValues);
    ASSERT_EQ(read.session->addons.size(), 2);
    EXPECT_EQ(read.session->addons[0].tag, "BIGGUNS");
    EXPECT_EQ(read.session->addons[0].values, (QList<std::int16_t>{3, -12}));
    EXPECT_EQ(read.session->addons[1].tag, "QUIET");
    EXPECT_TRUE(read.session->addons[1].values.isEmpty());
    EXPECT_EQ(read.session->levels, written.levels);
}

TEST(SessionFile, ReadsLooseLinesAndBlankLinesBetweenBlocks) {
    // LF-only line ends, numbers without the printed blanks or with extra ones, blank lines
    // before, between and after the add-on blocks, and a last line without its line end.
    QStringList lines = kHeader;
    lines << "7"
          << "  -3\t"
          << ""
          << "  A"
          << "x"
          << "0"
          << " 42 "
          << ""
          << "   "
          << "B"
          << "x"
          << "-1"
          << ""
          << "Level List";
    // Blank lines count here, unlike those between the add-on blocks: an empty slot is two of
    // them, and skipping one would shift the slots that follow.
    QStringList levels = emptyLevelLines();
    levels[2] = "E1L2.MAP";
    levels[3] = "/m/E1L2.MAP";
    levels[64] = "LAST.MAP";
    levels[65] = "/m/LAST.MAP";
    lines << levels;
    QByteArray bytes = fileOf(lines, "\n");
    bytes.chop(1);

    const SessionParse read = parseSession(bytes, 2);
    ASSERT_TRUE(read.session) << read.problem.toStdString();
    EXPECT_EQ(read.session->parameterValues, (QList<std::int16_t>{7, -3}));
    ASSERT_EQ(read.session->addons.size(), 2);
    EXPECT_EQ(read.session->addons[0].tag, "  A") << "the tag is kept as written; matching trims";
    EXPECT_EQ(read.session->addons[0].values, QList<std::int16_t>{42});
    EXPECT_EQ(read.session->addons[1].tag, "B");
    EXPECT_EQ(read.session->levels[1], (SessionLevel{"E1L2.MAP", "/m/E1L2.MAP"}));
    EXPECT_EQ(read.session->levels[2], SessionLevel{});
    EXPECT_EQ(read.session->levels[32], (SessionLevel{"LAST.MAP", "/m/LAST.MAP"}));
}

TEST(SessionFile, ADamagedFileGivesOnlyAProblem) {
    const QStringList good = QString::fromLatin1(composeSession(sample())).split("\r\n");
    struct Case {
        const char* what;
        QStringList lines;
        int parameterCount;
        const char* mentions;
    };
    auto replaced = [&](int at, const QString& line) {
        QStringList l = good;
        l[at] = line;
        return l;
    };
    const Case cases[] = {
        {"header cut short", good.mid(0, 2), 5, "header"},
        {"fewer values than the counts say", good.mid(0, 7), 5, "game parameter values"},
        {"the counts ask for more values than the file has", good, 7, "Line 10"},
        {"a value that is not a number", replaced(5, "lots"), 5, "Line 6"},
        {"a value beyond 16 bits", replaced(4, " 40000 "), 5, "Line 5"},
        {"a variable count that is not a number", replaced(11, "two"), 5, "variable count"},
        {"a variable count below -1", replaced(11, "-2 "), 5, "variable count"},
        {"a variable value that is not a number", replaced(12, "3x"), 5, "BIGGUNS"},
        {"no level list", good.mid(0, 17), 5, "Level List"},
        {"the level list cut short", good.mid(0, 18 + 65), 5, "level play list"},
        {"more values than the counts say", good, 4, "more game parameter values than the 4"},
    };
    // When 4 values are asked for, the fifth, -32768, stands where an add-on's tag is expected.
    // The pattern makes sure that no problem text calls such a number an add-on.
    const QRegularExpression numberAsAddon(R"(add-on "\s*-?\d+\s*")");
    for (const Case& c : cases) {
        const SessionParse read = parseSession(fileOf(c.lines), c.parameterCount);
        EXPECT_FALSE(read.session) << c.what;
        EXPECT_TRUE(read.problem.contains(QLatin1String(c.mentions)))
            << c.what << ": " << read.problem.toStdString();
        EXPECT_FALSE(numberAsAddon.match(read.problem).hasMatch())
            << c.what << ": " << read.problem.toStdString();
    }
}

TEST(SessionFile, ValuesReachTheEndsOf16BitsAndNoFurther) {
    // The split leaves an empty string after the last line end, so the rebuilt file has one more
    // blank line behind the level list. The cases that must read show that the parser accepts it.
    const QStringList good = QString::fromLatin1(composeSession(sample())).split("\r\n");
    // Line 4 holds the first parameter value, line 12 the first variable value of BIGGUNS.
    const struct {
        int line;
        const char* text;
        bool read;
    } cases[] = {
        {4, " 32767 ", true}, {4, "-32768", true},  {4, " 32768 ", false}, {4, "-32769", false},
        {12, "32767", true},  {12, "-32768", true}, {12, "32768", false},  {12, "-32769", false},
    };
    for (const auto& c : cases) {
        QStringList lines = good;
        lines[c.line] = QString::fromLatin1(c.text);
        const SessionParse read = parseSession(fileOf(lines), 5);
        ASSERT_EQ(bool(read.session), c.read) << c.line << ": " << c.text;
        if (!read.session)
            continue;
        const std::int16_t value =
            c.line == 4 ? read.session->parameterValues[0] : read.session->addons[0].values[0];
        EXPECT_EQ(value, QString::fromLatin1(c.text).trimmed().toInt()) << c.text;
    }
}
