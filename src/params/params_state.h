#pragma once

#include "params/dat_counts.h"
#include "params/dat_preset.h"

namespace params {

// The game parameter editor's share of the shared state: the record counts of the preset
// files (persisted in the settings) and the four parameter tables.
struct ParamsState {
    DatCounts datCounts = defaultDatCounts();
    DatPresetTables tables;
    // The preset files were read: the Game Configuration window shows them once it is built.
    bool presetsRead = false;
};

} // namespace params
