#pragma once

#include "params/dat_counts.h"
#include "params/dat_preset.h"

#include <QSet>
#include <QString>
#include <optional>

namespace params {

// The game parameter editor's share of the shared state: the record counts of the preset
// files (persisted in the settings) and the four parameter tables.
struct ParamsState {
    DatCounts datCounts = defaultDatCounts();
    DatPresetTables tables;
    // The preset files were read: the Game Configuration window shows them once it is built.
    bool presetsRead = false;
    // The names (case-folded) the working user script defines; unset while none was read.
    std::optional<QSet<QString>> scriptKeys;

    // Whether the game reads the parameter's value from its script; every parameter counts
    // while no script was read.
    bool inScript(const DatPresetRecord& record) const {
        return !scriptKeys || scriptKeys->contains(trimBlanks(record.name).toCaseFolded());
    }
};

} // namespace params
