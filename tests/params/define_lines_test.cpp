#include "params/define_lines.h"

#include <gtest/gtest.h>

using namespace params;

namespace {

DatCounts allNegative()
{
    DatCounts counts;
    counts.last.fill(-1);
    return counts;
}

void put(DatCounts& counts, DatPresetTables& tables, int position, int k, const QString& name,
         std::int16_t value)
{
    tables.row(position)[k] = makePresetRecord(name, QStringLiteral("t"), -32768, 32767, 0);
    tables.row(position)[k].value = value;
    if (counts.last[position] < k)
        counts.last[position] = std::int16_t(k);
}

} // namespace

TEST(ReplaceUserLine, RewritesFromTheFirstOccurrenceToTheLineEnd)
{
    struct Case {
        const char* what;
        const char* text;
        const char* key;
        const char* expected;
    };
    const Case cases[] = {
        {"prefix and CR LF kept, comment dropped", "a\r\n  define ABC 100 // note\r\nb\r\n", "ABC",
         "a\r\n  define ABC   150\r\nb\r\n"},
        {"an earlier comment is hit instead of the define",
         "// ABC is the health\r\ndefine ABC 100\r\n", "ABC", "// ABC   150\r\ndefine ABC 100\r\n"},
        {"inside a longer name, in another case", "define xabcd 1\r\ndefine ABC 100\r\n", "ABC",
         "define xABC   150\r\ndefine ABC 100\r\n"},
        {"LF-only text ends the line at LF", "define ABC 100\ndefine DEF 2\n", "ABC",
         "define ABC   150\ndefine DEF 2\n"},
        {"CR-only text", "define ABC 100\rdefine DEF 2\r", "ABC",
         "define ABC   150\rdefine DEF 2\r"},
        {"last line without a line end", "x\r\ndefine ABC 100", "ABC", "x\r\ndefine ABC   150"},
        {"no occurrence leaves the text", "define DEF 1\r\n", "ABC", "define DEF 1\r\n"},
        {"an empty key leaves the text", "define DEF 1\r\n", "", "define DEF 1\r\n"},
    };
    for (const Case& c : cases) {
        QString text = QString::fromLatin1(c.text);
        const QString key = QString::fromLatin1(c.key);
        ReplaceUserLine(text, key,
                        key.isEmpty() ? QStringLiteral("   150") : QStringLiteral("ABC   150"));
        EXPECT_EQ(text, QString::fromLatin1(c.expected)) << c.what;
    }
}

TEST(WriteParameterValues, WritesEveryCountedRecordInPresetOrder)
{
    const QString name64 = QString(60, QLatin1Char('L')) + QStringLiteral("LAST");
    QString text =
        QStringLiteral(
            "define HEALTH 100\r\ndefine ARMOUR 0\r\ndefine LOWEST 1\r\ndefine HIGHEST 2\r\n"
            "define ZERO 5\r\ndefine ") +
        name64 + QStringLiteral(" 9\r\ndefine SINGLE 3\r\ndefine NEVER 4\r\ndefine HIDDEN 6\r\n");
    DatCounts counts = allNegative();
    DatPresetTables tables;
    put(counts, tables, 0, 0, "HEALTH", 1);
    put(counts, tables, presetPosition(PresetTable::Weap, 10), 0, "HEALTH",
        250); // later duplicate wins
    put(counts, tables, 1, 0, "ARMOUR", -5);
    put(counts, tables, 1, 1, "LOWEST", -32768);
    put(counts, tables, 1, 2, "HIGHEST", 32767);
    put(counts, tables, 1, 3, "ZERO", 0);
    put(counts, tables, 1, 4, name64, 64);
    put(counts, tables, presetPosition(PresetTable::Mon, 5), 0, "SINGLE", 33);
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

TEST(WriteParameterValues, BlankNameAltersNothing)
{
    const QString original = QStringLiteral("define ABC 100\r\n");
    QString text = original;
    DatCounts counts = allNegative();
    DatPresetTables tables;
    put(counts, tables, 0, 0, QString(), 12);
    writeParameterValues(text, counts, tables);
    EXPECT_EQ(text, original);
}

TEST(WriteParameterValues, ProgressMovesAfterTheMarkedFiles)
{
    QString text = QStringLiteral("define MON0 1\r\ndefine MON7 1\r\n");
    DatCounts counts = allNegative();
    DatPresetTables tables;
    put(counts, tables, presetPosition(PresetTable::Mon, 0), 0, "MON0", 10);
    put(counts, tables, presetPosition(PresetTable::Mon, 7), 0, "MON7", 70);

    QList<QPair<int, QString>> seen;
    writeParameterValues(text, counts, tables, [&](int value) { seen.append({value, text}); });
    ASSERT_EQ(seen.size(), 5);
    const int expected[] = {55, 60, 65, 70, 80};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(seen[i].first, expected[i]);
    EXPECT_EQ(seen[0].second, QStringLiteral("define MON0   10\r\ndefine MON7 1\r\n"))
        << "55 right after mon0";
    EXPECT_EQ(seen[1].second, QStringLiteral("define MON0   10\r\ndefine MON7   70\r\n"));
}
