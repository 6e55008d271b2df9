#pragma once

#include "setupfile/game_settings.h"

namespace setupfile {

// The setup file subsystem's share of the shared state.
struct SetupState {
    // Settings whose DUKE3D.CFG lines the last read could not show; the write leaves those
    // lines alone until the user changes the control.
    KeptCfgSettings keptCfgSettings;
};

} // namespace setupfile
