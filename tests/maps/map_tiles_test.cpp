/*
 * Checks that CopyMapTiles finds a map's tile files, whatever their letter case, and hands each to
 * the given copy step with its target in the game folder, named by the tile block in three digits.
 */
#include "maps/map_tiles.h"
#include "platform/dosfs.h"
#include "support/temp_folders.h"

#include <QFileInfo>
#include <gtest/gtest.h>

using testsupport::TempFolder;

TEST(MapTiles, EachTileFileBecomesItsTilesArtFile) {
    TempFolder t;
    t.write("maps/CITY.MAP", "map");
    t.write("maps/city.00a", "first");
    t.write("maps/CITY.15A", "last");
    // Block 15 is the last one copied; 16 is passed over.
    t.write("maps/CITY.16A", "no such tile file");
    t.write("maps/CITY.MID", "music");
    t.write("maps/CITYX.01A", "other map");
    t.write("game/TILES000.ART", "game's own");
    t.write("game/tiles001.art", "untouched");

    QStringList copied;
    maps::CopyMapTiles(t.file("maps"), "CITY.MAP", t.file("game"),
                       [&](const QString& from, const QString& to) {
                           // Notes the names as handed over, before dosfs matches tiles000.art to
                           // the TILES000.ART on disk.
                           copied << QFileInfo(from).fileName() + ">" + QFileInfo(to).fileName();
                           platform::dosfs::copyFile(from, to);
                       });
    EXPECT_EQ(copied, (QStringList{"city.00a>tiles000.art", "CITY.15A>tiles015.art"}));
    EXPECT_EQ(t.read("game/TILES000.ART"), "first") << "replaced whatever its letter case";
    EXPECT_EQ(t.read("game/tiles015.art"), "last");
    EXPECT_EQ(t.read("game/tiles001.art"), "untouched");
}
