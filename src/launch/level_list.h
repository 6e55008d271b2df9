#pragma once

#include <QString>
#include <array>

namespace launch {

// One slot of the level play list: the map's file name (MYMAP.MAP) and its full path.
struct LevelSlot {
    QString mapName;
    QString path;
    bool used() const { return !mapName.isEmpty(); }
};

inline constexpr int kEpisodes = 3;
inline constexpr int kLevelsPerEpisode = 11;

// The play list, indexed [episode 0..2][level 0..10]; starts empty.
struct LevelList {
    std::array<std::array<LevelSlot, kLevelsPerEpisode>, kEpisodes>
        table; // not "slots": Qt reserves that word
    LevelSlot& at(int episode, int level) { return table.at(episode).at(level); }
    const LevelSlot& at(int episode, int level) const { return table.at(episode).at(level); }
};

} // namespace launch
