#pragma once

namespace setupfile {

// The setup file subsystem's share of the shared state.
struct SetupState {
};

} // namespace setupfile
