/*
 * Copies level maps and their music into a game folder and takes them out again, against real
 * files in a temporary folder. The fixture writes source files under Maps, points slots of a
 * LevelList at them and builds options whose callbacks record missing sources and count progress.
 * The install tests then read the game folder back by name. Removal and a later undo work from the
 * LaunchFiles value rather than from the list, so the copy handed to the options must lead to the
 * same record as the fixture's own.
 */
#include "launch/level_install.h"
#include "maps/map_tiles.h"
#include "platform/dosfs.h"
#include "support/temp_folders.h"

#include <gtest/gtest.h>

using namespace launch;
using testsupport::TempFolder;

namespace {

// Member order matters: t has to be built first, because game, maps and files are initialised from
// it.
struct LevelFolders {
    TempFolder t;
    QString game = t.makeFolder("Game");
    QString maps = t.makeFolder("Maps");
    QStringList missing;
    int copied = 0;
    LaunchFiles files{game, t.file("Back/Launch")};

    // Writes the map under Maps and fills the slot with its file name and full path. Both indexes
    // count from zero, so place(list, 1, 4, ...) fills the slot that installs as E2L5.MAP.
    void place(LevelList& list, int e, int l, const QString& map, const QByteArray& bytes) {
        t.write("Maps/" + map, bytes);
        list.at(e, l) = {map, maps + "/" + map};
    }
    LevelInstallOptions options(bool useMusic) {
        LevelInstallOptions o;
        o.gameFolder = game;
        o.useMapMusic = useMusic;
        // Both callbacks capture this, so the fixture has to outlive the options it returns.
        o.missingFile = [this](const CopyFailure& c) { missing << c.source; };
        o.mapCopied = [this] { ++copied; };
        o.files = files;
        return o;
    }
};

} // namespace

TEST(LevelInstall, SlotsOfEveryEpisodeBecomeTheirLevelMaps) {
    LevelFolders f;
    LevelList list;
    f.place(list, 0, 0, "FIRST.MAP", "first");
    f.place(list, 1, 4, "middle.map", "middle");
    f.place(list, 2, 10, "LAST.MAP", "last");

    installLevelMaps(list, f.options(false));

    EXPECT_EQ(f.t.read("Game/E1L1.MAP"), "first");
    EXPECT_EQ(f.t.read("Game/E2L5.MAP"), "middle");
    EXPECT_EQ(f.t.read("Game/E3L11.MAP"), "last");
    EXPECT_EQ(f.copied, 3);
    EXPECT_TRUE(f.missing.isEmpty());
    // Slot 0, 1 was never filled, so no E1L2.MAP may appear.
    EXPECT_EQ(f.t.has("Game/E1L2.MAP"), false);
}

TEST(LevelInstall, MapMusicFollowsUnderTheLevelsMusicNameOnlyWhenAllowed) {
    // Each round gets fresh folders, so a tune copied in the first cannot show up in the second.
    for (const bool useMusic : {true, false}) {
        SCOPED_TRACE(useMusic);
        LevelFolders f;
        LevelList list;
        f.place(list, 2, 1, "MYMAP.MAP", "map");
        f.t.write("Maps/mymap.mid", "tune");
        f.place(list, 0, 0, "QUIET.MAP", "quiet"); // no music beside it

        installLevelMaps(list, f.options(useMusic));

        EXPECT_EQ(f.t.read("Game/E3L2.MAP"), "map");
        EXPECT_EQ(f.t.has("Game/FATCMDR.mid"), useMusic);
        if (useMusic) {
            EXPECT_EQ(f.t.read("Game/FATCMDR.mid"), "tune");
        }
        // stalker.mid is the music name of slot 0, 0. QUIET.MAP has no tune, so nothing is written
        // under that name, and the lack of one does not count as a missing file.
        EXPECT_FALSE(f.t.has("Game/stalker.mid"));
        EXPECT_TRUE(f.missing.isEmpty());
    }
}

TEST(LevelInstall, MissingMapIsReportedAndTheOthersStillGoIn) {
    LevelFolders f;
    LevelList list;
    // Filled by hand instead of through place, so the slot names a file that does not exist.
    list.at(0, 2) = {"GONE.MAP", f.maps + "/GONE.MAP"};
    f.place(list, 1, 0, "HERE.MAP", "here");

    installLevelMaps(list, f.options(true));

    EXPECT_EQ(f.missing, QStringList{f.maps + "/GONE.MAP"});
    EXPECT_EQ(f.t.read("Game/E2L1.MAP"), "here");
    EXPECT_EQ(f.copied, 2) << "every used slot advances the progress display";
}

TEST(LevelInstall, CopyMapMusicForAUserMapLaunch) {
    LevelFolders f;
    f.t.write("Maps/CITY.MAP", "m");
    f.t.write("Maps/City.Mid", "song");
    // The old tune differs in letter case from the name asked for below. The copy must take over
    // this file and its spelling, or a case-sensitive file system would end up with both.
    f.t.write("Game/DETHTOLL.MID", "old");

    EXPECT_TRUE(copyMapMusic(f.maps + "/", "CITY.MAP", "dethtoll.mid", f.options(true)));
    EXPECT_EQ(f.t.read("Game/DETHTOLL.MID"), "song");
    EXPECT_EQ(platform::dosfs::list(f.game, "*.mid"), QStringList{"DETHTOLL.MID"})
        << "replaced, not twinned";
    // False covers both reasons for copying nothing: music is switched off, or no tune lies beside
    // the map.
    EXPECT_FALSE(copyMapMusic(f.maps + "/", "CITY.MAP", "dethtoll.mid", f.options(false)));
    EXPECT_FALSE(copyMapMusic(f.maps + "/", "NONE.MAP", "dethtoll.mid", f.options(true)));
}

// The player's own level maps and music in the game folder come back as they were; only the
// launch's copies go, whatever the list holds by then.
TEST(LevelInstall, RemovalTakesOutTheLaunchsMapsAndGivesBackThePlayers) {
    LevelFolders f;
    LevelList list;
    f.place(list, 0, 0, "A.MAP", "a");
    f.t.write("Maps/A.MID", "a's tune");
    f.place(list, 2, 10, "B.MAP", "b");
    f.t.write("Game/e1l1.map", "the player's own E1L1");
    f.t.write("Game/STALKER.MID", "the player's tune");
    f.t.write("Game/E2L2.MAP", "the player's, no slot of the launch");
    installLevelMaps(list, f.options(true));
    ASSERT_EQ(f.t.read("Game/e1l1.map"), "a");
    list = {};

    EXPECT_TRUE(removeLevelMaps(f.files).isEmpty());

    EXPECT_EQ(f.t.read("Game/e1l1.map"), "the player's own E1L1");
    EXPECT_FALSE(f.t.has("Game/E3L11.MAP"));
    EXPECT_EQ(f.t.read("Game/E2L2.MAP"), "the player's, no slot of the launch");
    EXPECT_EQ(f.t.read("Game/STALKER.MID"), "a's tune")
        << "music goes with the launch's other files";
    // Removing the maps leaves the record of the music intact, so undo can still follow and bring
    // back the player's tune.
    EXPECT_TRUE(f.files.undo().isEmpty());
    EXPECT_EQ(f.t.read("Game/STALKER.MID"), "the player's tune");
}

TEST(LevelInstall, TileFilesBesideAMapAreFoundIgnoringCase) {
    struct Case {
        QStringList files;
        bool tiles;
    };
    // The extension and the whole base name both count. NAMES.00A begins with NAME but belongs to
    // another map, so the last row finds no tiles.
    const Case cases[] = {
        {{"NAME.MAP", "NAME.MID", "NAME.txt"}, false},
        {{"NAME.MAP", "NAME.03A"}, true},
        {{"name.map", "name.15a"}, true},
        {{"NAME.MAP", "OTHER.00A", "NAMES.00A"}, false},
    };
    for (const Case& c : cases) {
        TempFolder t;
        for (const QString& name : c.files)
            t.write(name, "x");
        EXPECT_EQ(maps::MapHasTiles(t.path(), "NAME.MAP"), c.tiles)
            << c.files.join(' ').toStdString();
    }
}
