#pragma once

namespace maps {

// The user maps subsystem's share of the shared state.
struct MapsState {
};

} // namespace maps
