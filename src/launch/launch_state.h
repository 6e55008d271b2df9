#pragma once

#include "launch/level_list.h"

namespace launch {

// The game launch's share of the shared state.
struct LaunchState {
    // Launch modes: true runs in a DOS box, false in MS-DOS mode (full screen).
    bool SPDOSVMode = true;
    bool DMDOSVMode = true;
    bool QSDOSVMode = true;
    bool BDDOSVMode = true;
    LevelList levelList;
};

} // namespace launch
