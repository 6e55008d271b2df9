#pragma once

#include "addons/addon_file.h"

#include <array>

namespace addons {

inline constexpr int kAddonSlots = 30;       // slots 0..29 on the Add Ons page
inline constexpr int kVariableRows = 26;     // only slots 0..25 can hold variables
inline constexpr int kVariablesPerRow = 101; // variables 0..100 of one add-on

// Row i: the current values of the add-on in slot i, in file order.
using AddonVariableTable = std::array<std::array<AddonVariable, kVariablesPerRow>, kVariableRows>;

// The add-on engine's share of the program's shared state.
struct AddonsState {
    // The header of the add-on file read last (every reader overwrites it).
    addons::AddonHeader AddonHeader;
    AddonVariableTable AddonVariables{};
    // The highest slot number the last scan handed out; -1 when none.
    int AddonCount = -1;
};

// Whether an add-on with `variableCount` variables fits slot `slot`.
inline bool variablesFitSlot(int slot, int variableCount) {
    if (variableCount == 0)
        return true;
    return slot >= 0 && slot < kVariableRows && variableCount <= kVariablesPerRow;
}

} // namespace addons
