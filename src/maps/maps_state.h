#pragma once

#include "maps/map_statistics.h"

namespace maps {

// The user maps subsystem's share of the shared state.
struct MapsState {
    // Which single-player map list last opened the map menu: 0 the map chooser, 1 the level
    // play list's source list. The menu's commands act on that list.
    int PopupMapListIndex = 0;
    // The map last counted: the Maps page's statistics panel and the statistics window show it.
    maps::MapStatistics MapStatistics;
};

} // namespace maps
