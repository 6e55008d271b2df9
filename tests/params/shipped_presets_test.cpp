#include "params/dat_preset.h"
#include "support/temp_folders.h"

#include <QFile>
#include <QSet>
#include <gtest/gtest.h>

using namespace params;

// The preset files the program ships must agree with the built-in counts and hold usable
// records: a wrong count silently drops or invents parameters.
TEST(ShippedPresets, FilesMatchTheBuiltInCountsAndHoldSaneRecords)
{
    const QString dat = testsupport::sourceDataFolder() + "/dat";
    const DatCounts counts = defaultDatCounts();
    DatPresetTables tables;
    ASSERT_TRUE(readPresetFiles(dat, counts, tables).ok);

    QSet<QString> names;
    for (int position = 0; position < kPresetFileCount; ++position) {
        const QString file = presetDataFileName(position);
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
