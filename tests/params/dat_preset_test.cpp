/*
 * Checks how preset records are turned into bytes and back, how the 32 data files are loaded into
 * the tables, and how the counted records are walked. DatCounts holds the last record index for
 * each file position, so the number of records is that index plus one and a negative index means
 * none. The loading tests fill a temporary dat folder, set the counts, call readPresetFiles and
 * then compare the table slots. The walking tests fill the tables directly and need no files.
 */
#include "core/file_limits.h"
#include "params/dat_preset.h"
#include "support/huge_file.h"
#include "support/preset_builder.h"
#include "support/temp_folders.h"

#include <gtest/gtest.h>

using namespace params;
using testsupport::PresetFields;
using testsupport::presetFileBytes;
using testsupport::presetRecordBytes;
using testsupport::TempFolder;

namespace {

const QByteArray kName64 = QByteArray("LONGEST_").repeated(8); // exactly 64 characters

// Builds the expected record with padded texts, because decoding keeps the padding and an unpadded
// name would not compare equal.
DatPresetRecord recordOf(const PresetFields& f) {
    return DatPresetRecord{padPresetText(QString::fromLatin1(f.name)),
                           padPresetText(QString::fromLatin1(f.title)),
                           f.value,
                           f.minValue,
                           f.maxValue,
                           f.defaultValue};
}

// A dat folder holding all 32 files, empty unless given.
QString makeDatFolder(const TempFolder& t, const QMap<int, QByteArray>& files = {}) {
    const QString dat = t.makeFolder("dat");
    // Positions missing from the map get an empty QByteArray from value(), so each of the files
    // exists even when a test cares about only one.
    for (int position = 0; position < kPresetFileCount; ++position)
        t.write("dat/" + presetDataFileName(position), files.value(position));
    return dat;
}

// Starts with no record counted in any file; a test then raises only the positions it is about.
DatCounts allNegative() {
    DatCounts counts;
    counts.last.fill(-1);
    return counts;
}

} // namespace

TEST(PresetRecord, BytesRoundTripThroughTheRecord) {
    // The cases cover both ends of the 16-bit range, a name that leaves no room for padding, an
    // empty title, and -256, whose low byte is zero while its high byte is not.
    const PresetFields cases[] = {
        {"MAXPLAYERHEALTH", "Maximum health", 150, 1, 999, 100},
        {kName64, "Extremes", -32768, -32768, 32767, 32767},
        {"X", "", -1, -256, 255, 0},
    };
    for (const PresetFields& f : cases) {
        const QByteArray bytes = presetRecordBytes(f);
        ASSERT_EQ(bytes.size(), kRecordSize);
        const DatPresetRecord record = decodePresetRecord(bytes, 0);
        EXPECT_EQ(record, recordOf(f)) << f.name.constData();
        EXPECT_EQ(record.name.size(), kTextLength) << "padding kept in memory";
        EXPECT_EQ(encodePresetRecord(record), bytes) << f.name.constData();
    }
}

TEST(PresetRecord, LongTextsAreCutAndEightBitCharactersKept) {
    DatPresetRecord record = makePresetRecord(
        QString(70, QLatin1Char('N')), QStringLiteral("Caf\u00e9 gr\u00f6\u00dfe"), 0, 10, 5);
    const QByteArray bytes = encodePresetRecord(record);
    ASSERT_EQ(bytes.size(), kRecordSize);
    // The 70 characters are cut to the 64 of the name field, so the title still starts at byte 64.
    EXPECT_EQ(bytes.left(64), QByteArray(64, 'N'));
    // The title has ten characters, each one byte in Latin-1, and the eleventh byte is the first
    // padding blank. The literal is split because the e after \xdf would otherwise be read as
    // another hex digit.
    EXPECT_EQ(bytes.mid(64, 11), QByteArray("Caf\xe9 gr\xf6\xdf"
                                            "e "));
    EXPECT_EQ(decodePresetRecord(bytes, 0).title.left(10),
              QStringLiteral("Caf\u00e9 gr\u00f6\u00dfe"));
}

TEST(PresetRecord, RecordsPastTheEndOfAShortFileAreBlankAndZero) {
    const QByteArray one = presetRecordBytes({"ABC", "Title", 7, 1, 9, 5});
    // The second record is cut inside its title: what is there is kept.
    const QByteArray data = one + presetRecordBytes({"DEF", "Second", 8, 2, 10, 6}).left(66);

    // The 66 bytes left of the second record are its 64 name bytes and two title bytes, hence
    // "Se". The numbers lie wholly beyond the cut and come out as 0.
    const DatPresetRecord second = decodePresetRecord(data, 1);
    EXPECT_EQ(trimBlanks(second.name), QStringLiteral("DEF"));
    EXPECT_EQ(trimBlanks(second.title), QStringLiteral("Se"));
    EXPECT_EQ(second.value, 0);
    EXPECT_EQ(second.defaultValue, 0);

    // Record 5 starts past the last byte, so not even its name is there; decoding still gives
    // full-width blank texts instead of failing.
    const DatPresetRecord beyond = decodePresetRecord(data, 5);
    EXPECT_EQ(beyond, (DatPresetRecord{QString(64, ' '), QString(64, ' '), 0, 0, 0, 0}));
}

// The load rules, shown on the first monster file (position 2).
TEST(LoadPresets, LastIndexRules) {
    const int mon0 = presetPosition(PresetTable::Mon, 0);
    const int mon1 = mon0 + 1;
    QList<PresetFields> records;
    // More records than may be loaded, so in the cases using the full file it is the last index,
    // not the end of the data, that stops the reading. Value and default differ per record, which
    // would expose a shifted slot.
    for (int k = 0; k < 33; ++k)
        records.append({QByteArray("DEF") + QByteArray::number(k), "T", std::int16_t(k), 0, 100,
                        std::int16_t(50 + k)});
    const QByteArray full = presetFileBytes(records);

    struct Case {
        const char* what;
        int last;
        QByteArray bytes;
        bool ok;
        int recordsRead;
    };
    const Case cases[] = {
        {"last index 0 reads the first record", 0, full, true, 1},
        {"negative last index reads nothing", -1, full, true, 0},
        {"last index 30 reads 31 records", 30, full, true, 31},
        {"last index 31 fails after 31 records", 31, full, false, 31},
        {"extra bytes after the counted records are ignored", 2, full, true, 3},
        {"records past a short file's end are blank", 3, full.left(2 * kRecordSize), true, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder t;
        const QString dat = makeDatFolder(
            t, {{mon0, c.bytes}, {mon1, presetFileBytes({{"NEXT", "N", 1, 0, 9, 2}})}});
        DatCounts counts = allNegative();
        counts.last[mon0] = std::int16_t(c.last);
        // The next file has one counted record, which shows whether loading went on after the file
        // under test.
        counts.last[mon1] = 0;

        DatPresetTables tables;
        // Marks the slots beforehand, so that a slot left alone can be told from one that was read
        // as blank.
        const DatPresetRecord sentinel = makePresetRecord("UNTOUCHED", "", 0, 0, 0);
        tables.MonParams[0].fill(sentinel);
        tables.MonParams[1][0] = sentinel;

        const PresetLoadResult result = readPresetFiles(dat, counts, tables);
        EXPECT_EQ(result.ok, c.ok);
        for (int k = 0; k < kRecordSlots; ++k) {
            const DatPresetRecord& got = tables.MonParams[0][k];
            // Each slot falls into one of three ranges. With last index 3 and a file of two
            // records, slots 0 and 1 hold the file's records, 2 and 3 are blank, and from 4 on the
            // sentinel stays.
            if (k >= c.recordsRead)
                EXPECT_EQ(got, sentinel) << "slot " << k;
            else if (k * kRecordSize < c.bytes.size())
                EXPECT_EQ(got, recordOf(records[k])) << "slot " << k;
            else
                EXPECT_EQ(trimBlanks(got.name), QString()) << "slot " << k;
        }
        if (c.ok) {
            EXPECT_EQ(trimBlanks(tables.MonParams[1][0].name), QStringLiteral("NEXT"));
        } else {
            // The failure names the file that broke the limit, but the records read before it stay
            // in the tables: a failed load is not rolled back.
            EXPECT_EQ(result.failedPosition, mon0);
            EXPECT_EQ(tables.MonParams[1][0], sentinel)
                << "files after the failing one are not read";
        }
    }
}

TEST(LoadPresets, MissingFileIsCreatedEmptyButAMissingFolderFails) {
    TempFolder t;
    const QString dat = makeDatFolder(t);
    const QString weap3 = presetDataFileName(presetPosition(PresetTable::Weap, 3));
    ASSERT_TRUE(QFile::remove(t.file("dat/" + weap3)));

    DatPresetTables tables;
    // No record is counted in any file, yet the missing one is created, so the files are opened
    // whatever their counts are.
    EXPECT_TRUE(readPresetFiles(dat, allNegative(), tables).ok);
    EXPECT_TRUE(t.has("dat/" + weap3));
    EXPECT_EQ(t.read("dat/" + weap3), QByteArray());

    const PresetLoadResult missing = readPresetFiles(t.file("nodat"), allNegative(), tables);
    EXPECT_FALSE(missing.ok);
    EXPECT_FALSE(t.has("nodat")) << "the folder itself is not created";
}

TEST(LoadPresets, AFileFarTooLargeIsRefusedUnread) {
    TempFolder t;
    const QString dat = makeDatFolder(t);
    const QString file = t.file("dat/" + presetDataFileName(3));
    // 40 << 20 is 41943040 bytes. The count for this file is negative, so the refusal comes from
    // the size alone, and the reason must give the file, its size and the limit.
    ASSERT_TRUE(testsupport::makeHuge(file, 40 << 20));
    DatPresetTables tables;
    const PresetLoadResult result = readPresetFiles(dat, allNegative(), tables);
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(testsupport::namesFileSizeAndBound(result.reason, file, 40 << 20,
                                                   core::limits::kPresetFile))
        << result.reason.toStdString();
}

TEST(LoadPresets, FilesAreFoundIgnoringCase) {
    TempFolder t;
    const QString dat = makeDatFolder(t);
    // Takes the lower-case file away first, so that PLYR1.DAT is the only candidate and a newly
    // created plyr1.dat would show up in the last check.
    QFile::remove(t.file("dat/plyr1.dat"));
    t.write("dat/PLYR1.DAT", presetFileBytes({{"MAXPLAYERHEALTH", "Health", 0, 1, 999, 100}}));
    DatCounts counts = allNegative();
    counts.last[0] = 0;

    DatPresetTables tables;
    ASSERT_TRUE(readPresetFiles(dat, counts, tables).ok);
    EXPECT_EQ(trimBlanks(tables.PlyrParams[0][0].name), QStringLiteral("MAXPLAYERHEALTH"));
    EXPECT_FALSE(t.has("dat/plyr1.dat")) << "no twin created beside the existing file";
}

TEST(PresetWalk, DefaultsAndCopiesReachEveryCountedRecordOnly) {
    DatCounts counts = allNegative();
    counts.last[0] = 1;                                    // plyr1: two records
    counts.last[presetPosition(PresetTable::Mon, 12)] = 0; // a single record
    counts.last[presetPosition(PresetTable::Misc, 5)] = 0; // the file the window never shows

    // Value 7 and default 3 differ in each slot, so a 3 afterwards proves that the reset reached
    // it and a 7 that it did not.
    DatPresetTables tables;
    for (int position = 0; position < kPresetFileCount; ++position)
        for (DatPresetRecord& r : tables.row(position))
            r = DatPresetRecord{QString(), QString(), 7, 0, 100, 3};

    resetValuesToDefaults(counts, tables);
    EXPECT_EQ(tables.PlyrParams[0][0].value, 3);
    EXPECT_EQ(tables.PlyrParams[0][1].value, 3);
    EXPECT_EQ(tables.PlyrParams[0][2].value, 7) << "beyond the count";
    EXPECT_EQ(tables.MonParams[12][0].value, 3);
    EXPECT_EQ(tables.MiscParams[5][0].value, 3);
    EXPECT_EQ(tables.PlyrParams[1][0].value, 7) << "negative count";

    DatPresetTables copy;
    copyCountedRecords(counts, tables, copy);
    EXPECT_EQ(copy.MonParams[12][0], tables.MonParams[12][0]);
    EXPECT_EQ(copy.MiscParams[5][0], tables.MiscParams[5][0]);
    // Slot 2 lies beyond the last index of 1, so the copy keeps its default-constructed record
    // there.
    EXPECT_EQ(copy.PlyrParams[0][2], DatPresetRecord{});
}

TEST(PresetWalk, ACountAboveTheSlotsStaysInsideTheTable) {
    DatCounts counts = allNegative();
    // An index of 200 would mean 201 visits. The walk must stop at the table's own slots instead,
    // or callers would index past the row; using the last file leaves no later row to hide an
    // overrun.
    counts.last[kPresetFileCount - 1] = 200;
    int visited = 0;
    int highest = -1;
    walkPresets(counts, [&](int, int k) {
        ++visited;
        highest = k;
    });
    EXPECT_EQ(visited, kRecordSlots);
    EXPECT_EQ(highest, kLastUsableIndex);
}
