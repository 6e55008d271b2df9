#pragma once

#include "addons/addons_state.h"

#include <QString>

namespace addons {

// The outcome of reading one add-on for a slot.
struct SlotLoad {
    bool loaded() const { return failedStep.isEmpty(); }
    QString failedStep; // the step code that failed: "FO", "FRH" or "FRK"; empty when loaded
    QString message;    // why, naming the file
    QString caption;    // the add-on's name without its surrounding blanks
};

// Reads the header and variables of <addpath>/<addname>.add into state.AddonHeader and
// row `slot` of state.AddonVariables. Nothing after the variables is read. A row is
// changed only when every variable was read and they fit the slot.
SlotLoad loadAddonSlot(AddonsState& state, int slot, const QString& addpath,
                       const QString& addname);

using AddonVariableRow = AddonVariableTable::value_type;

// Gives variables 0 to count - 1 of row the values `before` held for the same add-on: each
// variable whose name (ignoring blanks around it and letter case) stands at the same place.
void keepValues(const AddonVariableRow& before, AddonVariableRow& row, int count);

} // namespace addons
