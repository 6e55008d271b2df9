/*
 * Feeds generated modem lists to the parser and checks that names, init strings and hang-up
 * strings come out alike from two file layouts. The builders share one record generator and differ
 * in header length and in where the blank lines fall. Records after the first carry their number
 * in all three lines, so checking the last entry shows whether reading slipped out of step on the
 * way.
 */
#include "launch/modem_list.h"
#include "support/temp_folders.h"

#include <gtest/gtest.h>

using testsupport::TempFolder;

namespace {

QByteArray record(int i) {
    if (i == 1)
        return "Default String\r\nAT Z\r\nAT Z H0\r\n";
    // One arg call fills all three places: record(3) gives Modem 3, AT&F3 and ATH3.
    return QStringLiteral("Modem %1\r\nAT&F%1\r\nATH%1\r\n").arg(i).toLatin1();
}

// The game's own layout: 34 comment lines, a blank line, then name / init / hang-up
// records each followed by a blank line.
QByteArray gameLayout(int records) {
    QByteArray text;
    for (int i = 1; i <= 34; ++i)
        text += i == 20 ? ";Default String\r\n" : QStringLiteral("; rule %1\r\n").arg(i).toLatin1();
    text += "\r\n";
    for (int i = 1; i <= records; ++i)
        text += record(i) + "\r\n";
    return text;
}

// 44 header lines, then records each led by a blank line.
QByteArray fixedHeaderLayout(int records) {
    QByteArray text;
    for (int i = 1; i <= 44; ++i)
        text += QStringLiteral("; header %1\r\n").arg(i).toLatin1();
    for (int i = 1; i <= records; ++i)
        text += "\r\n" + record(i);
    return text;
}

} // namespace

TEST(ModemList, ReadsEveryRecordOfEitherLayout) {
    struct Case {
        const char* what;
        QByteArray bytes;
        int expected;
    };
    // Cutting two bytes in the last row removes just the closing blank line; the third record
    // keeps its own line end.
    const Case cases[] = {
        {"game layout, 10", gameLayout(10), 10},
        {"game layout, 43 as the game ships", gameLayout(43), 43},
        {"fixed header, 10", fixedHeaderLayout(10), 10},
        {"fixed header, 60", fixedHeaderLayout(60), 60},
        {"game layout, LF alone", gameLayout(10).replace("\r\n", "\n"), 10},
        {"no trailing blank line", gameLayout(3).chopped(2), 3},
    };
    for (const Case& c : cases) {
        const QList<launch::ModemEntry> modems = launch::ParseModemList(c.bytes);
        // Stops here on a wrong count, since first() and last() must not be called on an empty
        // list.
        ASSERT_EQ(modems.size(), c.expected) << c.what;
        EXPECT_EQ(modems.first().name, "Default String") << c.what;
        EXPECT_EQ(modems.first().initString, "AT Z") << c.what;
        EXPECT_EQ(modems.first().hangupString, "AT Z H0") << c.what;
        const QString n = QString::number(c.expected);
        EXPECT_EQ(modems.last().name, "Modem " + n) << c.what;
        EXPECT_EQ(modems.last().initString, "AT&F" + n) << c.what;
        EXPECT_EQ(modems.last().hangupString, "ATH" + n) << c.what;
    }
}

TEST(ModemList, ShortLastRecordKeepsItsNameWithEmptyStrings) {
    // gameLayout(2) ends with a blank line, so the added line starts a third record that has a
    // name and nothing else.
    const auto modems = launch::ParseModemList(gameLayout(2) + "Last One\r\n");
    ASSERT_EQ(modems.size(), 3);
    EXPECT_EQ(modems[2].name, "Last One");
    EXPECT_EQ(modems[2].initString, "");
    EXPECT_EQ(modems[2].hangupString, "");
}

TEST(ModemList, FindsTheFileIgnoringCaseAndGivesNothingWithoutIt) {
    TempFolder t;
    t.write("Game/MODEM.PCK", gameLayout(4));
    EXPECT_EQ(launch::ReadModemList(t.file("Game")).size(), 4);
    // Nothing was written under Empty, and reading from there gives an empty list.
    EXPECT_TRUE(launch::ReadModemList(t.file("Empty")).isEmpty());
}
