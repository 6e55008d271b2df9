/*
 * Checks ReadMapStatistics, which reads a map file into a MapStatistics record: its version, its
 * record counts and the counters per sector tag and sprite picture. mapBytes turns a MapFields
 * description into file bytes, and countFromFile puts them in a temporary file, since reading
 * starts from a folder and a name. Sectors, walls and sprites follow one another, each behind its
 * own count, so a file cut anywhere breaks a section that can be named. A read either fills the
 * record or reports an error and leaves it as it was.
 */
#include "maps/map_statistics.h"
#include "platform/file_names.h"
#include "support/map_builder.h"
#include "support/raw_names.h"
#include "support/temp_folders.h"

#include <QFile>
#include <gtest/gtest.h>

#include <sys/resource.h>

using maps::MapStatistics;
using testsupport::mapBytes;
using testsupport::MapFields;

namespace {

// Counts the map held in bytes as the program does, from its file; the record's name and
// folder stay as they were.
bool countFromFile(const QByteArray& bytes, MapStatistics& stats, QString* error = nullptr) {
    const testsupport::TempFolder t;
    t.write("COUNTED.MAP", bytes);
    // The copy takes over the counts already in stats, so a caller can tell whether a read clears
    // old counters or adds to them.
    MapStatistics read = stats;
    read.MapFolder = t.path();
    read.MapName = "COUNTED.MAP";
    const bool counted = maps::ReadMapStatistics(read, error);
    // Put back after a failed read as well; otherwise the temporary folder's path would make
    // records differ that hold the same counts.
    read.MapFolder = stats.MapFolder;
    read.MapName = stats.MapName;
    stats = read;
    return counted;
}

// A failed read is reported with EXPECT, as gtest's ASSERT macros cannot be used in a function
// that returns a value; the caller then goes on with the record as it stands.
MapStatistics count(const MapFields& fields) {
    MapStatistics s;
    QString error;
    EXPECT_TRUE(countFromFile(mapBytes(fields), s, &error)) << error.toStdString();
    return s;
}

} // namespace

TEST(MapStatistics, AnEmptyMapHasItsVersionAndNothingElse) {
    MapFields f;
    f.version = 9;
    // 22 bytes up to and including the sector count, then two each for the wall count and the
    // sprite count.
    ASSERT_EQ(mapBytes(f).size(), 26);
    MapStatistics s;
    // Counters that start at 5 show that the read sets them to zero even when there is nothing to
    // count.
    s.SectorTagCounts.fill(5);
    s.SpritePicCounts.fill(5);
    ASSERT_TRUE(countFromFile(mapBytes(f), s));
    MapStatistics expected;
    expected.MapVersion = 9;
    EXPECT_EQ(s, expected);
}

TEST(MapStatistics, SectorsAreCountedByLowTag) {
    MapFields f;
    // Twenty sectors, of which 18 reach a counter: tag 2 occurs twice, and 16, 17, 18 and 19 add
    // up to 4 in the sixth one.
    f.sectorLowTags = {1, 2, 6, 9, 15, 16, 17, 18, 19, 20, 21, 22, 23, 25, 26, 29, 31, 24, 0, 2};
    f.walls = 3;
    const MapStatistics s = count(f);
    EXPECT_EQ(s.SectorCount, 20);
    EXPECT_EQ(s.WallCount, 3);
    const std::array<std::uint16_t, 14> expected{1, 2, 1, 1, 1, 4, 1, 1, 1, 1, 1, 1, 1, 1};
    EXPECT_EQ(s.SectorTagCounts, expected) << "16 to 19 share one counter; 24 and 0 none";
}

TEST(MapStatistics, SpritesAreCountedByPicture) {
    struct Case {
        int picture;
        int counter; // -1: counted only in SpriteCount
    };
    // Ranges are tried at their edges: 1680 and 1755 count, while 1679 and 1756 do not. 32768 + 21
    // would pass for picture 21 if its top bit were dropped, so the whole 16-bit number has to be
    // compared.
    const Case cases[] = {
        {1680, 0},  {1755, 0},        {1679, -1},  {1756, -1}, {2000, 1}, {2061, 1},  {2120, 2},
        {2177, 2},  {1820, 3},        {1855, 3},   {675, 4},   {2370, 4}, {2377, 4},  {2378, -1},
        {1880, 5},  {1886, 5},        {1915, 6},   {1957, 6},  {1960, 7}, {1973, 7},  {21, 8},
        {28, 9},    {22, 10},         {23, 11},    {29, 12},   {24, 13},  {25, 14},   {26, 15},
        {47, 15},   {27, 16},         {40, 17},    {49, 18},   {41, 19},  {44, 20},   {42, 21},
        {37, 22},   {46, 23},         {55, 24},    {56, 25},   {57, 26},  {59, 27},   {53, 28},
        {51, 29},   {52, 30},         {100, 31},   {54, 32},   {61, 33},  {1348, 34}, {0, -1},
        {1000, -1}, {32768 + 21, -1}, {65535, -1},
    };
    for (const Case& c : cases) {
        MapFields f;
        f.sectorLowTags = {0};
        f.walls = 4;
        f.spritePictures = {c.picture};
        const MapStatistics s = count(f);
        // All 35 counters are compared, so a picture that also raised a second one would fail.
        std::array<std::uint16_t, 35> expected{};
        if (c.counter >= 0)
            expected[c.counter] = 1;
        EXPECT_EQ(s.SpritePicCounts, expected) << "picture " << c.picture;
        EXPECT_EQ(s.SpriteCount, 1);
    }
}

TEST(MapStatistics, BytesAfterTheLastSpriteAreIgnored) {
    MapFields f;
    f.sectorLowTags = {1, 20};
    f.walls = 8;
    f.spritePictures = {1680, 1680, 21, 51};
    // The length is given for the single zero byte because a literal would end at it and leave the
    // array empty.
    for (const QByteArray& trailing : {QByteArray(1, '\0'), QByteArray("Made with BUILD\r\n")}) {
        f.trailing = trailing;
        const MapStatistics s = count(f);
        EXPECT_EQ(s.SectorCount, 2);
        EXPECT_EQ(s.WallCount, 8);
        EXPECT_EQ(s.SpriteCount, 4);
        EXPECT_EQ(s.SpritePicCounts[0], 2);
        EXPECT_EQ(s.SpritePicCounts[8], 1);
        EXPECT_EQ(s.SpritePicCounts[29], 1); // 51: small health
    }
}

// The counts are unsigned: 65,535 sectors are 65,535 records, and so many every counter holds.
TEST(MapStatistics, CountsAreUnsignedNumbers) {
    MapFields f;
    // Each number lies above 32767, the most a signed 16-bit count can hold: 65535 would turn into
    // -1, 40000 into -25536 and 33000 into -32536. One tag for all sectors takes a single counter
    // to its limit.
    f.sectorLowTags = QList<int>(65535, 1);
    f.walls = 40000;
    f.spritePictures = QList<int>(33000, 21);
    const MapStatistics s = count(f);
    EXPECT_EQ(s.SectorCount, 65535);
    EXPECT_EQ(s.SectorTagCounts[0], 65535);
    EXPECT_EQ(s.WallCount, 40000);
    EXPECT_EQ(s.SpriteCount, 33000);
    EXPECT_EQ(s.SpritePicCounts[8], 33000);

    // A count as large whose records are missing is a damaged file, not a count of none.
    MapFields cut;
    // The header announces 65533 sectors and none follow. Taken as signed, that count would be -3,
    // and a loop up to it would end at once and accept the file as empty.
    cut.sectorCount = 65533;
    QString error;
    MapStatistics damaged;
    EXPECT_FALSE(countFromFile(mapBytes(cut), damaged, &error));
    EXPECT_TRUE(error.contains("sector records")) << error.toStdString();
}

TEST(MapStatistics, ADamagedMapIsRefusedAndLeavesTheRecordAlone) {
    MapFields f;
    f.sectorLowTags = {1, 2};
    f.walls = 3;
    f.spritePictures = {21, 22};
    const QByteArray whole = mapBytes(f);
    // With two sectors of 40 bytes and three walls of 32, the sectors end at byte 102 and the
    // walls at 200. The cuts at 103 and 201 therefore split the two-byte wall and sprite counts in
    // half.
    const int sectorsEnd = 22 + 2 * 40;
    const int wallsEnd = sectorsEnd + 2 + 3 * 32;
    struct Cut {
        int size;
        const char* what;
    };
    const Cut cuts[] = {{0, "header"},
                        {21, "header"},
                        {22 + 39, "sector records"},
                        {sectorsEnd + 1, "wall count"},
                        {wallsEnd - 1, "wall records"},
                        {wallsEnd + 1, "sprite count"},
                        {int(whole.size()) - 1, "sprite records"}};
    // The record holds counts of its own, so a read that stored the first sections before meeting
    // the damage would show. The name proves little here, as countFromFile restores it in any
    // case.
    MapStatistics before;
    before.MapName = "OLD.MAP";
    before.SectorCount = 7;
    before.SpritePicCounts[3] = 2;
    for (const Cut& cut : cuts) {
        MapStatistics s = before;
        QString error;
        EXPECT_FALSE(countFromFile(whole.left(cut.size), s, &error)) << cut.size;
        EXPECT_TRUE(error.contains(QLatin1String(cut.what)) && error.contains("damaged"))
            << error.toStdString();
        EXPECT_EQ(s, before);
    }
}

TEST(MapStatistics, ReadingAgainStartsTheCountersAfresh) {
    MapFields many;
    many.sectorLowTags = {1, 1, 1};
    many.spritePictures = {21, 21};
    MapFields few;
    few.sectorLowTags = {1};
    few.spritePictures = {22};
    // One record serves both reads. If the counters ran on, tag 1 would stand at 4 instead of 1,
    // and picture 21 would keep its 2 although the second map has none.
    MapStatistics s;
    ASSERT_TRUE(countFromFile(mapBytes(many), s));
    ASSERT_TRUE(countFromFile(mapBytes(few), s));
    EXPECT_EQ(s, count(few));
}

TEST(MapStatistics, TheFileIsFoundIgnoringCaseAndAMissingOneIsReported) {
    testsupport::TempFolder t;
    MapFields f;
    f.spritePictures = {100};
    t.write("maps/castle.map", mapBytes(f));
    MapStatistics s;
    s.MapFolder = t.file("maps");
    s.MapName = "CASTLE.MAP";
    ASSERT_TRUE(maps::ReadMapStatistics(s));
    EXPECT_EQ(s.SpritePicCounts[31], 1);
    EXPECT_EQ(s.MapName, "CASTLE.MAP");

    s.MapName = "GONE.MAP";
    // Taken after the name is changed, so that only what the failed read does can make a
    // difference.
    const MapStatistics before = s;
    QString error;
    EXPECT_FALSE(maps::ReadMapStatistics(s, &error));
    EXPECT_TRUE(error.contains("GONE.MAP")) << error.toStdString();
    EXPECT_EQ(s, before);
}

// A map whose name holds a byte that is no UTF-8 is read like any other.
TEST(MapStatistics, AMapNamedInBytesThatAreNotUtf8IsRead) {
    testsupport::TempFolder t;
    MapFields f;
    f.spritePictures = {100};
    t.makeFolder("maps");
    const testsupport::RemovedAtEnd removed{QFile::encodeName(t.file("maps"))};
    // The byte E9 opens a three-byte sequence in UTF-8 and the dot cannot continue it, so the name
    // is joined as raw bytes and never passes through a QString.
    ASSERT_TRUE(
        testsupport::writeRaw(QFile::encodeName(t.file("maps")) + "/caf\xE9.map", mapBytes(f)));
    MapStatistics s;
    s.MapFolder = t.file("maps");
    // An ordinary UTF-8 conversion would put a replacement character in place of the byte, and the
    // file would no longer be found under that name.
    s.MapName = platform::decodeFileName("caf\xE9.map");
    QString error;
    ASSERT_TRUE(maps::ReadMapStatistics(s, &error)) << error.toStdString();
    EXPECT_EQ(s.SpritePicCounts[31], 1);
}

// The blank takes the place of the minus sign. Sizes are divided by 1024 and rounded down: 12345
// bytes are 12 K, and 1023 are still 0 K, where a divisor of 1000 would give 1.
TEST(MapStatistics, PanelNumbersCarryABlankForTheSign) {
    EXPECT_EQ(maps::signedNumberText(57), " 57");
    EXPECT_EQ(maps::signedNumberText(0), " 0");
    EXPECT_EQ(maps::signedNumberText(-3), "-3");
    EXPECT_EQ(maps::fileSizeText(12345), " 12 K");
    EXPECT_EQ(maps::fileSizeText(1023), " 0 K");
}

// These maps do not come from mapBytes, so they check the layout the other tests build by hand
// against files of the demo.
TEST(MapStatistics, TheDemoMapsAreWholeMaps) {
    const QString folder = testsupport::sourceDataFolder() + "/demo/maps";
    for (const char* name : {"SKYLINE.MAP", "DOCKS.MAP"}) {
        MapStatistics s;
        s.MapFolder = folder;
        s.MapName = QLatin1String(name);
        QString error;
        EXPECT_TRUE(maps::ReadMapStatistics(s, &error)) << name << ": " << error.toStdString();
        EXPECT_EQ(s.MapVersion, 7) << name;
        EXPECT_GT(s.SectorCount, 0) << name;
        EXPECT_GT(s.WallCount, 0) << name;
    }
}

namespace {

// ru_maxrss is the highest use so far, in kilobytes on Linux, and never falls. A difference
// between two calls thus shows only growth beyond the earlier peak.
qint64 peakMemoryKb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

} // namespace

// A huge file (sparse, so cheap to make) is read only as far as its counts announce; one that
// ends before them is reported as damaged.
TEST(MapStatistics, AFileIsReadOnlyUpToItsLastRecord) {
    testsupport::TempFolder t;
    MapFields f;
    f.sectorLowTags = {1};
    f.spritePictures = {21};
    const QString path = t.write("HUGE.MAP", mapBytes(f));
    QFile huge(path);
    // 400 << 20 is 400 MiB; loading the whole file would go far beyond the 64 MiB allowed below.
    ASSERT_TRUE(huge.resize(qint64(400) << 20));
    MapStatistics s;
    s.MapFolder = t.path();
    s.MapName = "HUGE.MAP";
    const qint64 before = peakMemoryKb();
    ASSERT_TRUE(maps::ReadMapStatistics(s));
    EXPECT_LT(peakMemoryKb() - before, 64 * 1024) << "kilobytes more at the peak";
    EXPECT_EQ(s.SectorTagCounts[0], 1);
    EXPECT_EQ(s.SpritePicCounts[8], 1);

    // Now the file ends one byte before its last sprite does.
    ASSERT_TRUE(huge.resize(mapBytes(f).size() - 1));
    QString error;
    EXPECT_FALSE(maps::ReadMapStatistics(s, &error));
    EXPECT_TRUE(error.contains("sprite records") && error.contains("damaged"))
        << error.toStdString();
}
