/*
 * Pins sample entries of the level, episode and music tables and the map file names, along with
 * the bounds of the level lookups. Episodes and levels are passed counting from zero, while map
 * file names count from one. The play list and the warp list are separate tables that spell some
 * names differently, so each has its own expected value.
 */
#include "launch/level_tables.h"

#include <gtest/gtest.h>

using namespace launch;

TEST(LevelTables, NamesAndMusicOfChosenLevels) {
    struct Case {
        int episode, level;
        const char* playList;
        const char* warpList;
        const char* music;
    };
    // The odd spellings are the expected values. Incubater and L.A. Rumbel belong to the warp list
    // and Rabid Tansit to the play list, so tidying one table breaks its row here.
    const Case cases[] = {
        {0, 0, "Hollywood Holocaust", "Hollywood Holocaust", "stalker.mid"},
        {0, 7, "Empty", "User Map", "dethtoll.mid"},
        {0, 10, "Multiplayer 5", "Multiplayer 5", "snake1.mid"},
        {1, 1, "Incubator", "Incubater", "storm.mid"},
        {1, 8, "Overlord", "Overloard", "alfredh.mid"},
        {1, 10, "Lunatic Fringe", "Lunatic Fringe", "gloomy.mid"},
        {2, 1, "Bank Roll", "Bank Roll", "FATCMDR.mid"},
        {2, 3, "L.A. Rumble", "L.A. Rumbel", "subway.mid"},
        {2, 5, "Rabid Tansit", "Rabid Transit", "gotham.mid"},
        {2, 6, "Fahrenheit", "Fahrenheit", "233c.mid"},
        {2, 10, "Freeway", "Freeway", "whomp.mid"},
    };
    for (const Case& c : cases) {
        // Adds one to both indexes, so a failure in row {2, 10} is reported as E3L11.
        SCOPED_TRACE(testing::Message() << "E" << c.episode + 1 << "L" << c.level + 1);
        EXPECT_EQ(playListLevelNames(c.episode).at(c.level), QLatin1String(c.playList));
        EXPECT_EQ(warpLevelNames(c.episode).at(c.level), QLatin1String(c.warpList));
        EXPECT_EQ(LevelMusicName(c.episode, c.level), QLatin1String(c.music));
    }
}

TEST(LevelTables, EveryEpisodeHasElevenLevelsAndOutOfRangeGivesNothing) {
    for (int e = 0; e < 3; ++e) {
        EXPECT_EQ(playListLevelNames(e).size(), 11);
        EXPECT_EQ(warpLevelNames(e).size(), 11);
        for (int l = 0; l < 11; ++l)
            EXPECT_TRUE(LevelMusicName(e, l).endsWith(".mid")) << e << " " << l;
    }
    // Valid episodes run from 0 to 2 and levels from 0 to 10. The first value past the end and a
    // negative one give an empty result.
    EXPECT_TRUE(playListLevelNames(3).isEmpty());
    EXPECT_TRUE(LevelMusicName(0, 11).isEmpty());
    EXPECT_TRUE(LevelMusicName(-1, 0).isEmpty());
}

TEST(LevelTables, EpisodeListsSpellTheSecondEpisodeDifferently) {
    EXPECT_EQ(playListEpisodeNames(),
              QStringList({"L.A. Meltdown", "Lunar Apocolypse", "Shrapnel City"}));
    EXPECT_EQ(warpEpisodeNames(),
              QStringList({"L.A. Meltdown", "Lunar Apocalypse", "Shrapnel City"}));
}

TEST(LevelTables, LevelMapNames) {
    EXPECT_EQ(levelMapFileName(0, 0), "E1L1.MAP");
    EXPECT_EQ(levelMapFileName(1, 4), "E2L5.MAP");
    EXPECT_EQ(levelMapFileName(2, 10), "E3L11.MAP");
}
