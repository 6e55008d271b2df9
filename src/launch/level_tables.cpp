/*
 * Holds the names and music files of the level slots in one table and hands them out by column or
 * by slot. Episodes and levels are counted from 0 throughout; only levelMapFileName turns them
 * into the numbers from 1 that the file names carry.
 */
#include "launch/level_tables.h"

#include "launch/level_list.h"

namespace launch {

namespace {

// The play list and the warp list have their own texts for a level, which differ in places
// ("Empty" and "User Map", for one), so a name from one column cannot be relied on to match in the
// other.
struct LevelNames {
    const char* playList;
    const char* warpList;
    const char* music;
};

// A row's position is its level number, so rows must not be reordered: the eighth row of the first
// block is episode 0, level 7, or E1L8.MAP. Music names may repeat, and slots with the same name
// share one file in the game folder.
constexpr LevelNames kLevels[kEpisodes][kLevelsPerEpisode] = {
    {
        {"Hollywood Holocaust", "Hollywood Holocaust", "stalker.mid"},
        {"Red Light District", "Red Light District", "dethtoll.mid"},
        {"Death Row", "Death Row", "streets.mid"},
        {"Toxic Dump", "Toxic Dump", "watrwld1.mid"},
        {"The Abyss", "The Abyss", "snake1.mid"},
        {"Launch Facility", "Launch Facility", "thecall.mid"},
        {"Faces of Death", "Faces of Death", "ahgeez.mid"},
        {"Empty", "User Map", "dethtoll.mid"},
        {"Multiplayer 3", "Multiplayer 3", "streets.mid"},
        {"Multiplayer 4", "Multiplayer 4", "watrwld1.mid"},
        {"Multiplayer 5", "Multiplayer 5", "snake1.mid"},
    },
    {
        {"Spaceport", "Spaceport", "futurmil.mid"},
        {"Incubator", "Incubater", "storm.mid"},
        {"Warp Factor", "Warp Factor", "gutwrnch.mid"},
        {"Fusion Station", "Fusion Station", "robocrep.mid"},
        {"Occupied Territory", "Occupied Territory", "stalag.mid"},
        {"Tiberius Station", "Tiberius Station", "pizzed.mid"},
        {"Lunar Reactor", "Lunar Reactor", "alienz.mid"},
        {"Dark Side", "Dark Side", "xplasma.mid"},
        {"Overlord", "Overloard", "alfredh.mid"},
        {"Spin Cycle", "Spin Cycle", "gloomy.mid"},
        {"Lunatic Fringe", "Lunatic Fringe", "gloomy.mid"},
    },
    {
        {"Raw Meat", "Raw Meat", "inhiding.mid"},
        {"Bank Roll", "Bank Roll", "FATCMDR.mid"},
        {"Flood Zone", "Flood Zone", "NAMES.mid"},
        {"L.A. Rumble", "L.A. Rumbel", "subway.mid"},
        {"Movie Set", "Movie Set", "invader.mid"},
        {"Rabid Tansit", "Rabid Transit", "gotham.mid"},
        {"Fahrenheit", "Fahrenheit", "233c.mid"},
        {"Hotel Hell", "Hotel Hell", "lordofla.mid"},
        {"Stadium", "Stadium", "urban.mid"},
        {"Tier Drops", "Tier Drops", "spook.mid"},
        {"Freeway", "Freeway", "whomp.mid"},
    },
};

bool validEpisode(int episode) {
    return episode >= 0 && episode < kEpisodes;
}

// field is a pointer to a member of LevelNames and picks the column. The result has one entry per
// level in table order, so a list index is also the level; an episode out of range gives an empty
// list.
template <typename Field> QStringList column(int episode, Field field) {
    QStringList out;
    if (!validEpisode(episode))
        return out;
    for (const LevelNames& level : kLevels[episode])
        out << QString::fromLatin1(level.*field);
    return out;
}

} // namespace

// In table order, so the index is the episode. The second name is spelled differently in
// warpEpisodeNames; look names up in the list they came from.
QStringList playListEpisodeNames() {
    return {QStringLiteral("L.A. Meltdown"), QStringLiteral("Lunar Apocolypse"),
            QStringLiteral("Shrapnel City")};
}

QStringList warpEpisodeNames() {
    return {QStringLiteral("L.A. Meltdown"), QStringLiteral("Lunar Apocalypse"),
            QStringLiteral("Shrapnel City")};
}

QStringList playListLevelNames(int episode) {
    return column(episode, &LevelNames::playList);
}

QStringList warpLevelNames(int episode) {
    return column(episode, &LevelNames::warpList);
}

QString LevelMusicName(int episode, int level) {
    // Out of range gives an empty name, which copyMapMusic takes as no music to copy.
    if (!validEpisode(episode) || level < 0 || level >= kLevelsPerEpisode)
        return {};
    return QString::fromLatin1(kLevels[episode][level].music);
}

// Episode 2, level 10 gives E3L11.MAP. The range is not checked here. Installing and removing both
// take their names from this function, which is how removal finds what was installed.
QString levelMapFileName(int episode, int level) {
    return QStringLiteral("E%1L%2.MAP").arg(episode + 1).arg(level + 1);
}

} // namespace launch
