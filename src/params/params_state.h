#pragma once

#include "params/dat_counts.h"
#include "params/dat_preset.h"

namespace params {

// The game parameter editor's share of the shared state: the record counts of the preset
// files (persisted in the settings) and the four parameter tables.
struct ParamsState {
    DatCounts datCounts = defaultDatCounts();
    DatPresetTables tables;
};

} // namespace params
