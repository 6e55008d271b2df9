#pragma once

namespace addons {

// The add-on engine's share of the shared state.
struct AddonsState {
};

} // namespace addons
