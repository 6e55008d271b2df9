/*
 * Checks how preset values are written into the script's define lines and read back from them.
 * ReplaceUserLine rewrites the line of one key; writeParameterValues does so for the counted
 * records, and readParameterValues takes the script's numbers into the tables. Both directions use
 * the first define of a name outside comments, ignore letter case and leave out the file at Misc
 * position 5. Each test builds a script text, adds records with put and compares the whole text or
 * the values afterwards.
 */
#include "params/define_lines.h"

#include <gtest/gtest.h>

using namespace params;

namespace {

// A last index of -1 counts no record, so only what put adds afterwards takes part.
DatCounts allNegative() {
    DatCounts counts;
    counts.last.fill(-1);
    return counts;
}

// Stores one record and raises the file's last index to k where needed, never lowering it, so
// records may be added in any order. Skipping a slot would leave it counted though empty.
void put(DatCounts& counts, DatPresetTables& tables, int position, int k, const QString& name,
         std::int16_t value) {
    tables.row(position)[k] = makePresetRecord(name, QStringLiteral("t"), -32768, 32767, 0);
    // Set separately because makePresetRecord takes the two limits and the default but no value.
    tables.row(position)[k].value = value;
    if (counts.last[position] < k)
        counts.last[position] = std::int16_t(k);
}

} // namespace

// The part replaced runs from the key to the end of its value, so indentation, the keyword's
// spelling, trailing comments and line ends survive. The key takes the spelling of the
// replacement: abc becomes ABC. Comment state carries over from line to line, so a define inside
// an open block comment is passed over, while a comment that opens after the define on the same
// line does not hide it.
TEST(ReplaceUserLine, RewritesOnlyTheKeysOwnDefineLines) {
    struct Case {
        const char* what;
        const char* text;
        const char* expected;
    };
    // Every case rewrites the key ABC to 150.
    const Case cases[] = {
        {"prefix, comment and CR LF kept", "a\r\n  define ABC 100 // note\r\nb\r\n",
         "a\r\n  define ABC   150 // note\r\nb\r\n"},
        {"a comment naming the key stays",
         "// ABC is the health, the weaker.\r\ndefine ABC 100\r\n",
         "// ABC is the health, the weaker.\r\ndefine ABC   150\r\n"},
        {"a longer name holding the key stays, also before the key's line",
         "define XABC 75\r\ndefine ABCD 50\r\ndefine ABC 100\r\n",
         "define XABC 75\r\ndefine ABCD 50\r\ndefine ABC   150\r\n"},
        {"tabs and other letter case", "\tDEFINE\tabc\t100\r\n", "\tDEFINE\tABC   150\r\n"},
        {"define not first on the line", "x define ABC 100\r\n", "x define ABC 100\r\n"},
        {"other keywords with the key", "definesound ABC X.VOC\r\nABC 1\r\n",
         "definesound ABC X.VOC\r\nABC 1\r\n"},
        {"LF-only text", "define ABC 100\ndefine DEF 2\n", "define ABC   150\ndefine DEF 2\n"},
        {"CR-only text", "define ABC 100\rdefine DEF 2\r", "define ABC   150\rdefine DEF 2\r"},
        {"last line without a line end", "x\r\ndefine ABC 100", "x\r\ndefine ABC   150"},
        {"only the first define line: the one the game reads", "define ABC 1\r\ndefine ABC 2\r\n",
         "define ABC   150\r\ndefine ABC 2\r\n"},
        {"a define parked in a block comment stays, closer and all",
         "/* the old value:\r\ndefine ABC 21 */\r\ndefine ABC 100\r\n",
         "/* the old value:\r\ndefine ABC 21 */\r\ndefine ABC   150\r\n"},
        {"a define after a comment closed on its line", "/* x\r\n */ define ABC 1 /* y */\r\n",
         "/* x\r\n */ define ABC   150 /* y */\r\n"},
        {"a define behind a line comment", "// define ABC 1\r\ndefine ABC 2\r\n",
         "// define ABC 1\r\ndefine ABC   150\r\n"},
        {"only parked defines", "/*\r\ndefine ABC 1\r\n*/\r\n", "/*\r\ndefine ABC 1\r\n*/\r\n"},
        {"a comment never closed", "/*\r\ndefine ABC 1\r\n", "/*\r\ndefine ABC 1\r\n"},
        {"a block comment left open stays open", "define ABC 100 /* the\r\n rest */\r\n",
         "define ABC   150 /* the\r\n rest */\r\n"},
        {"bytes above 127 elsewhere kept", "// \xfe\r\ndefine ABC 1\r\n",
         "// \xfe\r\ndefine ABC   150\r\n"},
        {"no define line", "define DEF 1\r\n", "define DEF 1\r\n"},
    };
    for (const Case& c : cases) {
        QString text = QString::fromLatin1(c.text);
        // The replacement carries the key as well as the value, joined by three blanks, which is
        // the spacing found in the expected texts.
        ReplaceUserLine(text, QStringLiteral("ABC"), QStringLiteral("ABC   150"));
        EXPECT_EQ(text, QString::fromLatin1(c.expected)) << c.what;
    }
    QString text = QStringLiteral("define DEF 1\r\n");
    // An empty key names no define line, so the text must come back unchanged rather than have the
    // value put in somewhere.
    ReplaceUserLine(text, QString(), QStringLiteral("   150"));
    EXPECT_EQ(text, QStringLiteral("define DEF 1\r\n")) << "an empty key";
}

TEST(WriteParameterValues, WritesEveryCountedRecordInPresetOrder) {
    // 60 + 4 makes the full 64 characters of a name. The ending differs from the rest, so a name
    // cut short on the way would not match its define line.
    const QString name64 = QString(60, QLatin1Char('L')) + QStringLiteral("LAST");
    QString text =
        QStringLiteral(
            "define HEALTH 100\r\ndefine ARMOUR 0\r\ndefine LOWEST 1\r\ndefine HIGHEST 2\r\n"
            "define ZERO 5\r\ndefine ") +
        name64 + QStringLiteral(" 9\r\ndefine SINGLE 3\r\ndefine NEVER 4\r\ndefine HIDDEN 6\r\n");
    DatCounts counts = allNegative();
    DatPresetTables tables;
    // The same name is counted in two files. Files are handled by position, so the 1 from position
    // 0 is written first and the 250 from the later Weap file replaces it.
    put(counts, tables, 0, 0, "HEALTH", 1);
    put(counts, tables, presetPosition(PresetTable::Weap, 10), 0, "HEALTH",
        250); // later duplicate wins
    put(counts, tables, 1, 0, "ARMOUR", -5);
    put(counts, tables, 1, 1, "LOWEST", -32768);
    put(counts, tables, 1, 2, "HIGHEST", 32767);
    put(counts, tables, 1, 3, "ZERO", 0);
    put(counts, tables, 1, 4, name64, 64);
    put(counts, tables, presetPosition(PresetTable::Mon, 5), 0, "SINGLE", 33);
    // This record is counted, yet its define keeps the 4: the file at Misc position 5 is left out
    // of writing.
    put(counts, tables, presetPosition(PresetTable::Misc, 5), 0, "NEVER", 44);
    // Beyond its file's count: never written.
    tables.row(presetPosition(PresetTable::Mon, 5))[1] = makePresetRecord("HIDDEN", "t", 0, 99, 77);

    writeParameterValues(text, counts, tables);
    EXPECT_EQ(
        text,
        QStringLiteral("define HEALTH   250\r\ndefine ARMOUR   -5\r\ndefine LOWEST   -32768\r\n"
                       "define HIGHEST   32767\r\ndefine ZERO   0\r\ndefine ") +
            name64 +
            QStringLiteral("   64\r\ndefine SINGLE   33\r\ndefine NEVER 4\r\ndefine HIDDEN 6\r\n"));
}

TEST(WriteParameterValues, BlankNameAltersNothing) {
    const QString original = QStringLiteral("define ABC 100\r\n");
    QString text = original;
    DatCounts counts = allNegative();
    DatPresetTables tables;
    // The record is counted, so it is the blank name and not the count that keeps the text as it
    // was.
    put(counts, tables, 0, 0, QString(), 12);
    writeParameterValues(text, counts, tables);
    EXPECT_EQ(text, original);
}

TEST(WriteParameterValues, ProgressMovesAfterTheMarkedFiles) {
    QString text = QStringLiteral("define MON0 1\r\ndefine MON7 1\r\n");
    DatCounts counts = allNegative();
    DatPresetTables tables;
    put(counts, tables, presetPosition(PresetTable::Mon, 0), 0, "MON0", 10);
    put(counts, tables, presetPosition(PresetTable::Mon, 7), 0, "MON7", 70);

    QList<QPair<int, QString>> seen;
    // Keeps a copy of the text at each progress call, which shows how much had been written when
    // that number was reported.
    writeParameterValues(text, counts, tables, [&](int value) { seen.append({value, text}); });
    ASSERT_EQ(seen.size(), 5);
    // Five calls come although just two files have records, so progress depends on which files
    // have been passed, not on whether they held anything.
    const int expected[] = {55, 60, 65, 70, 80};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(seen[i].first, expected[i]);
    EXPECT_EQ(seen[0].second, QStringLiteral("define MON0   10\r\ndefine MON7 1\r\n"))
        << "55 right after mon0";
    // By the report of 60 the mon7 line is written too, so that step comes after Mon position 7.
    EXPECT_EQ(seen[1].second, QStringLiteral("define MON0   10\r\ndefine MON7   70\r\n"));
}

TEST(WriteParameterValues, ALineWhoseValueStaysIsLeftByteForByte) {
    // ABC already has the value 100, so its tab and comment stay untouched. DEF goes from 7 to 8
    // and its line is respaced to three blanks, which shows that only a changed value costs the
    // line its layout.
    QString text = QStringLiteral("define ABC\t100 // as the game has it\r\ndefine DEF  7\r\n");
    DatCounts counts = allNegative();
    DatPresetTables tables;
    put(counts, tables, 0, 0, "ABC", 100);
    put(counts, tables, 0, 1, "DEF", 8);
    writeParameterValues(text, counts, tables);
    EXPECT_EQ(text, QStringLiteral("define ABC\t100 // as the game has it\r\ndefine DEF   8\r\n"));
}

// The script's value stays where the parameter's 16-bit value cannot say it.
TEST(WriteParameterValues, ADefineNoParameterValueCanHoldStaysAsTheScriptHasIt) {
    // 53200 is above 32767 and OTHER is no number. Writing the records' 2 and 3 over them would
    // lose what the script says, so both lines are left alone.
    const QString original = QStringLiteral("define HUGE 53200\r\ndefine WORD OTHER\r\n");
    QString text = original;
    DatCounts counts = allNegative();
    DatPresetTables tables;
    put(counts, tables, 0, 0, "HUGE", 2);
    put(counts, tables, 0, 1, "WORD", 3);
    writeParameterValues(text, counts, tables);
    EXPECT_EQ(text, original);
}

TEST(ReadParameterValues, TakesTheValuesTheGameReads) {
    // SWEAR occurs three times: 21 sits in a block comment, 100 is the first live define and 7
    // comes too late, so 100 is taken. The lower-case low must still reach the record named LOW.
    const QString text = QStringLiteral("/* the old value:\r\n"
                                        "define SWEAR 21 */\r\n"
                                        "define SWEAR 100\r\n"
                                        "define SWEAR 7\r\n"
                                        "define low\t-5 // lower case\r\n"
                                        "define HUGE 53200\r\n"
                                        "define WORD OTHER\r\n"
                                        "define HIDDEN 9\r\n");
    DatCounts counts = allNegative();
    DatPresetTables tables;
    // Each record starts with a value that differs from the one in the script, so the checks can
    // tell a value taken over from one that was kept.
    put(counts, tables, 0, 0, "SWEAR", 42);
    put(counts, tables, 0, 1, "LOW", 1);
    put(counts, tables, 0, 2, "HUGE", 2);
    put(counts, tables, 0, 3, "WORD", 3);
    put(counts, tables, 0, 4, "MISSING", 4);
    // The script has 9 for this name, but the record must keep its 5, in step with writing, which
    // leaves this file out as well.
    put(counts, tables, presetPosition(PresetTable::Misc, 5), 0, "HIDDEN", 5);

    readParameterValues(text, counts, tables);
    const struct {
        const char* what;
        const DatPresetRecord& record;
        int expected;
    } cases[] = {
        {"the first define outside comments", tables.PlyrParams[0][0], 100},
        {"another letter case, a comment after", tables.PlyrParams[0][1], -5},
        {"beyond the value's range: kept", tables.PlyrParams[0][2], 2},
        {"not a number: kept", tables.PlyrParams[0][3], 3},
        {"no define line: kept", tables.PlyrParams[0][4], 4},
        {"a file that is never written is never read", tables.MiscParams[5][0], 5},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.record.value, c.expected) << c.what;
}

// Both limits are tried with the number just beyond them. Cut to 16 bits, 32768 would turn into
// -32768 and -32769 into 32767, each a believable value, so the range has to be checked before the
// number is narrowed.
TEST(ReadParameterValues, TakesEvery16BitValueAndNoMore) {
    const struct {
        const char* line;
        int expected; // the record starts at 7
    } cases[] = {
        {"define EDGE 32767\r\n", 32767},   {"define EDGE 32768\r\n", 7}, // not wrapped to -32768
        {"define EDGE -32768\r\n", -32768}, {"define EDGE -32769\r\n", 7},
        {"define EDGE 65543\r\n", 7}, // 7 after wrapping: still refused
    };
    for (const auto& c : cases) {
        DatCounts counts = allNegative();
        DatPresetTables tables;
        // Starts from 7 anew for each line, so no result carries over from the case before.
        put(counts, tables, 0, 0, "EDGE", 7);
        readParameterValues(QString::fromLatin1(c.line), counts, tables);
        EXPECT_EQ(tables.PlyrParams[0][0].value, c.expected) << c.line;
    }
}
