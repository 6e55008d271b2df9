/*
 * Checks the shipped data folder against the code that reads it. The first test reads the preset
 * files with the default counts and compares file sizes, names and limits. The second puts a
 * distinct value in each record, runs writeParameterValues over the user script, and compares the
 * result line by line with text it builds itself. Both read the tables through the counts, so
 * wrong counts upset both.
 */
#include "params/dat_preset.h"
#include "params/define_lines.h"
#include "platform/dosfs.h"
#include "support/temp_folders.h"

#include <QFile>
#include <QMap>
#include <QSet>
#include <gtest/gtest.h>

using namespace params;

// The preset files the program ships must agree with the built-in counts and hold usable
// records: a wrong count silently drops or invents parameters.
TEST(ShippedPresets, FilesMatchTheBuiltInCountsAndHoldSaneRecords) {
    const QString dat = testsupport::sourceDataFolder() + "/dat";
    const DatCounts counts = defaultDatCounts();
    DatPresetTables tables;
    ASSERT_TRUE(readPresetFiles(dat, counts, tables).ok);

    // Shared across the files, so a name repeated in another file is caught too.
    QSet<QString> names;
    for (int position = 0; position < kPresetFileCount; ++position) {
        const QString file = presetDataFileName(position);
        // counts.last is an index, so the size is one record more; an empty file has -1, giving
        // (-1 + 1) * kRecordSize = 0 bytes.
        EXPECT_EQ(QFile(dat + "/" + file).size(), qint64(counts.last[position] + 1) * kRecordSize)
            << file.toStdString();
        for (int k = 0; k <= counts.last[position]; ++k) {
            const DatPresetRecord& r = tables.row(position)[k];
            const QString name = trimBlanks(r.name);
            SCOPED_TRACE(file.toStdString() + " " + name.toStdString());
            EXPECT_FALSE(name.isEmpty());
            EXPECT_FALSE(trimBlanks(r.title).isEmpty());
            EXPECT_FALSE(names.contains(name)) << "each define appears in one record";
            names.insert(name);
            EXPECT_LE(r.minValue, r.defaultValue);
            EXPECT_LE(r.defaultValue, r.maxValue);
        }
    }
    EXPECT_EQ(counts.last[presetPosition(PresetTable::Misc, 5)], -1)
        << "the window offers no entry for misc5";
}

// Every shipped record must rewrite its own define line of the working user script and
// nothing else: a name that first occurs inside a longer name or a comment would corrupt
// another line at every launch.
TEST(ShippedPresets, EveryRecordRewritesItsOwnDefineLineOfTheUserTemplate) {
    const auto bytes = platform::dosfs::readFile(testsupport::sourceDataFolder() + "/DN3Duser.con");
    ASSERT_TRUE(bytes);
    const QString original = QString::fromLatin1(*bytes);

    const DatCounts counts = defaultDatCounts();
    DatPresetTables tables;
    ASSERT_TRUE(readPresetFiles(testsupport::sourceDataFolder() + "/dat", counts, tables).ok);
    QMap<QString, int> newValues;
    int next = 30000;
    walkPresets(counts, [&](int position, int k) {
        DatPresetRecord& r = tables.row(position)[k];
        // Counting down from 30000 gives each record its own value, so a line that received
        // another record's number shows up in the comparison.
        r.value = std::int16_t(next--);
        if (position < presetPosition(PresetTable::Misc, 5))
            newValues.insert(trimBlanks(r.name), r.value);
    });

    QString expected;
    QSet<QString> rewritten;
    for (const QString& line : original.split(QStringLiteral("\r\n"))) {
        const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // A define line with a trailing comment has more than three words; it is expected
        // unchanged and does not count towards rewritten.
        if (words.size() == 3 && words[0] == QStringLiteral("define") &&
            newValues.contains(words[1])) {
            EXPECT_FALSE(rewritten.contains(words[1]))
                << "defined twice: " << words[1].toStdString();
            rewritten.insert(words[1]);
            expected +=
                QStringLiteral("define %1   %2").arg(words[1]).arg(newValues.value(words[1]));
        } else {
            expected += line;
        }
        expected += QStringLiteral("\r\n");
    }
    // The loop ends each piece with a line break, one more than the split removed.
    expected.chop(2);
    for (const QString& name : newValues.keys())
        EXPECT_TRUE(rewritten.contains(name)) << "no define line for " << name.toStdString();

    QString text = original;
    writeParameterValues(text, counts, tables);
    const QStringList got = text.split(QStringLiteral("\r\n"));
    const QStringList want = expected.split(QStringLiteral("\r\n"));
    // Equal sizes must hold first, since the loop indexes both lists by the length of got.
    ASSERT_EQ(got.size(), want.size());
    for (qsizetype i = 0; i < got.size(); ++i)
        EXPECT_EQ(got[i].toStdString(), want[i].toStdString()) << "line " << i + 1;
}
