#pragma once

#include "params/dat_counts.h"
#include "params/dat_preset.h"

#include <QHash>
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
    // The defines of the working user script by name (case-folded), each saying whether a
    // parameter can hold its value; unset while no script was read.
    std::optional<QHash<QString, bool>> scriptDefines;

    enum class InScript { Held, NotDefined, NotHeld };
    // How the game's script gives the parameter's value; every parameter counts as held while
    // no script was read.
    InScript inScript(const DatPresetRecord& record) const {
        if (!scriptDefines)
            return InScript::Held;
        const auto found = scriptDefines->constFind(trimBlanks(record.name).toCaseFolded());
        if (found == scriptDefines->constEnd())
            return InScript::NotDefined;
        return *found ? InScript::Held : InScript::NotHeld;
    }
    bool editable(const DatPresetRecord& record) const {
        return inScript(record) == InScript::Held;
    }
};

} // namespace params
