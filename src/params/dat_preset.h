#pragma once

#include "core/text_lines.h"
#include "params/dat_counts.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>

namespace params {

inline constexpr int kRecordSize = 136;
inline constexpr int kTextLength = 64;
inline constexpr int kRecordSlots = 31; // records 0 to 30 of one file
inline constexpr int kLastUsableIndex = kRecordSlots - 1;

// One game parameter. name and title keep their blank padding to 64 characters.
struct DatPresetRecord {
    QString name;
    QString title;
    std::int16_t value = 0;
    std::int16_t minValue = 0;
    std::int16_t maxValue = 0;
    std::int16_t defaultValue = 0;

    bool operator==(const DatPresetRecord&) const = default;
};

// Cuts a text to 64 characters or pads it with blanks to 64.
QString padPresetText(const QString& text);
// Removes leading and trailing blanks (only blanks: a tab is part of the text).
using core::trimBlanks;

// A record with padded texts; value starts at the default.
DatPresetRecord makePresetRecord(const QString& name, const QString& title, std::int16_t minValue,
                                 std::int16_t maxValue, std::int16_t defaultValue);

// The 136 bytes of a record in a preset file: texts one byte per character, blank-padded;
// integers 16-bit little-endian.
QByteArray encodePresetRecord(const DatPresetRecord& record);
// Record k of a preset file's bytes. Bytes past the end of the data read as blanks in the
// texts and zeros in the numbers, so a short file gives blank, zero records.
DatPresetRecord decodePresetRecord(const QByteArray& data, int k);

using PresetRow = std::array<DatPresetRecord, kRecordSlots>;

// The four shared tables, each indexed by file index and record index.
struct DatPresetTables {
    std::array<PresetRow, kPlyrFiles> PlyrParams{};
    std::array<PresetRow, kMonFiles> MonParams{};
    std::array<PresetRow, kWeapFiles> WeapParams{};
    std::array<PresetRow, kMiscFiles> MiscParams{};

    // The row of the preset file at a position in the preset order.
    PresetRow& row(int position);
    const PresetRow& row(int position) const;
};

// The last record index of a file that the walks may visit: the count, kept inside the
// table's 31 slots.
inline int walkLastIndex(const DatCounts& counts, int position) {
    const int last = counts.last[position];
    return last > kLastUsableIndex ? kLastUsableIndex : last;
}

// Visits the counted records of the files at positions 0 to lastPosition in the preset
// order: f(position, recordIndex).
template <typename F>
void walkPresets(const DatCounts& counts, F&& f, int lastPosition = kPresetFileCount - 1) {
    for (int position = 0; position <= lastPosition; ++position)
        for (int k = 0; k <= walkLastIndex(counts, position); ++k)
            f(position, k);
}

// Sets every counted value back to its default.
void resetValuesToDefaults(const DatCounts& counts, DatPresetTables& tables);
// Copies every counted record from one set of tables to another.
void copyCountedRecords(const DatCounts& counts, const DatPresetTables& from, DatPresetTables& to);

struct PresetLoadResult {
    bool ok = true;
    int failedPosition = -1; // preset order position of the file the load stopped at
    QString reason;
};

// Reads the counted records of the 32 preset files of datFolder into the tables, in the
// preset order. A missing file is created empty. The load stops at the first failure: a
// missing dat folder, a file that cannot be created or read, or a last index above 30
// (after records 0 to 30 of that file have been read). Rows of files not read keep what
// they held.
PresetLoadResult readPresetFiles(const QString& datFolder, const DatCounts& counts,
                                 DatPresetTables& tables);

} // namespace params
