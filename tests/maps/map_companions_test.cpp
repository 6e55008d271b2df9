/*
 * Checks the rules that tie a map to the files beside it: how their names derive from its base,
 * which files of a folder count as its companions, and how its description changes between disk
 * and text box. The naming, tile header and text tests work on plain values; the folder tests fill
 * a TempFolder and let the functions search it. Companions are matched ignoring letter case, yet
 * come back spelt as the folder has them.
 */
#include "maps/map_companions.h"
#include "maps/map_tiles.h"
#include "support/temp_folders.h"

#include <QtEndian>
#include <gtest/gtest.h>

using testsupport::TempFolder;

namespace {

// Four little-endian 32-bit numbers. The first tile stands at bytes 8 to 11 and the last, 255
// further on, at bytes 12 to 15: a header for 256 ends its range at 511.
QByteArray artHeader(std::int32_t firstTile) {
    QByteArray h(16, '\0');
    qToLittleEndian<std::int32_t>(1, h.data());
    qToLittleEndian<std::int32_t>(256, h.data() + 4);
    qToLittleEndian<std::int32_t>(firstTile, h.data() + 8);
    qToLittleEndian<std::int32_t>(firstTile + 255, h.data() + 12);
    return h;
}

} // namespace

TEST(MapCompanions, NamesFollowTheMapsBase) {
    // The base keeps its dot, so an extension is appended without one.
    EXPECT_EQ(maps::mapBase("E1L1.MAP"), "E1L1.");
    EXPECT_EQ(maps::descriptionFileName("E1L1.MAP"), "E1L1.txt");
    EXPECT_EQ(maps::musicFileName("e1l1.map"), "e1l1.MID");
    EXPECT_EQ(maps::musicCaption("E1L1.MAP"), "E1L1.mid");
    EXPECT_EQ(maps::mapCommandLine("/home/me/maps", "E1L1.MAP"), "-map /home/me/maps/E1L1.MAP");
}

TEST(MapCompanions, ArtFilesAreNamedByTheirFirstTileBlock) {
    // The block is the first tile divided by 256, rounded down, and is written as two decimal
    // digits: 255 still gives 00, 2304 gives 09 and 2560 gives 10, not a hexadecimal 0A.
    const std::pair<std::int32_t, const char*> cases[] = {{0, "CITY.00A"},    {255, "CITY.00A"},
                                                          {256, "CITY.01A"},  {2304, "CITY.09A"},
                                                          {2560, "CITY.10A"}, {3840, "CITY.15A"}};
    for (const auto& [firstTile, name] : cases) {
        const std::optional<int> block = maps::artTileBlock(artHeader(firstTile));
        ASSERT_TRUE(block) << firstTile;
        EXPECT_EQ(maps::artTileFileName("CITY.MAP", *block), name);
    }
    // Eleven bytes end inside the first tile's number, which needs byte 11 too.
    EXPECT_FALSE(maps::artTileBlock(artHeader(0).left(11))) << "shorter than its header";
    EXPECT_FALSE(maps::artTileBlock(artHeader(-256)));
}

TEST(MapCompanions, CompanionsAreTheFilesNamedAfterTheMap) {
    TempFolder t;
    // The near misses matter: CITYX.MAP shares only the beginning, CITY has no dot, and .hidden
    // starts with the same dot as .MAP.
    for (const char* name : {"CITY.MAP", "city.txt", "CITY.mid", "CITY.00A", "CITYX.MAP",
                             "OTHER.MAP", "CITY", "A*.MAP", "AB.MAP", "AB.TXT", ".MAP", ".hidden"})
        t.write(QStringLiteral("maps/") + name, "x");
    t.makeFolder("maps/CITY.DIR");
    const QString maps = t.file("maps");

    QStringList city = maps::companionFiles(maps, "CITY.MAP");
    city.sort(Qt::CaseInsensitive);
    EXPECT_EQ(city, (QStringList{"CITY.00A", "CITY.MAP", "CITY.mid", "city.txt"}));
    EXPECT_EQ(maps::companionFiles(maps, "A*.MAP"), QStringList{"A*.MAP"})
        << "a wildcard in a name is a letter like any other";
    EXPECT_EQ(maps::companionFiles(maps, ".MAP"), QStringList{".MAP"});
    // An empty name must not match the whole folder.
    EXPECT_TRUE(maps::companionFiles(maps, "").isEmpty());
}

// Maps whose names differ only in letter case share their companions: moving or deleting one
// takes neither the other map nor what it shares, whatever order the folder lists them in.
TEST(MapCompanions, ACaseTwinIsNoCompanion) {
    const QStringList orders[] = {{"TWIN.MAP", "twin.map"}, {"twin.map", "TWIN.MAP"}};
    for (const QStringList& order : orders) {
        TempFolder t;
        for (const QString& name : order + QStringList{"twin.txt", "TWIN.MID"})
            t.write("maps/" + name, "x");
        for (const QString& map : order)
            EXPECT_EQ(maps::companionFiles(t.file("maps"), map), QStringList{map})
                << order.join(" then ").toStdString() << ": " << map.toStdString();
    }
}

TEST(MapCompanions, MusicAndTilesAreFoundIgnoringCase) {
    TempFolder t;
    t.write("maps/CITY.MAP", "map");
    t.write("maps/city.mid", "music");
    const QString maps = t.file("maps");
    EXPECT_TRUE(maps::MapHasMusic(maps, "CITY.MAP"));
    EXPECT_FALSE(maps::MapHasMusic(maps, "OTHER.MAP"));
    EXPECT_FALSE(maps::MapHasTiles(maps, "CITY.MAP"));
    t.write("maps/city.03a", "tiles");
    EXPECT_TRUE(maps::MapHasTiles(maps, "CITY.MAP"));
}

TEST(MapCompanions, DescriptionsAreDosTextOnDiskAndLinesInTheBox) {
    EXPECT_EQ(maps::descriptionText("one\r\ntwo\rthree\nfour\xE9"),
              QStringLiteral("one\ntwo\nthree\nfour\u00E9"));
    EXPECT_EQ(maps::descriptionBytes(QStringLiteral("one\ntwo\u00E9")),
              QByteArray("one\r\ntwo\xE9\r\n"));
    const QByteArray file("Title: City\r\nAuthor: me\r\n");
    // Each of the file's two line ends survives the round trip, and a third is added.
    EXPECT_EQ(maps::descriptionBytes(maps::descriptionText(file)), file + "\r\n")
        << "saving appends one line end, as the box's text has none of its own at the end";
    EXPECT_EQ(maps::missingDescriptionText("NAME.MAP"), "Text file does not exist for : NAME.MAP");
}

TEST(MapCompanions, ANewMapNameGetsItsExtension) {
    EXPECT_EQ(maps::newMapFileName("mymap"), "mymap.MAP");
    EXPECT_EQ(maps::newMapFileName("mymap.map"), "mymap.map");
    EXPECT_EQ(maps::newMapFileName("MYMAP.MAP"), "MYMAP.MAP");
    // Without a dot, "map" is a base and not an extension.
    EXPECT_EQ(maps::newMapFileName("map"), "map.MAP");
}
