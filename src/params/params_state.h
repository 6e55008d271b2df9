#pragma once

#include "params/dat_counts.h"

namespace params {

// The game parameter editor's share of the shared state.
struct ParamsState {
    DatCounts datCounts;
};

} // namespace params
