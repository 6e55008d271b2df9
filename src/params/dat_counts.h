#pragma once

#include <QStringList>
#include <array>
#include <cstdint>

namespace params {

inline constexpr int kPresetFileCount = 32;

// The 32 preset files in the preset order, spelled as the settings store names them.
inline const QStringList& presetFileNames() {
    static const QStringList names = [] {
        QStringList n{QStringLiteral("Plyr1.dat"), QStringLiteral("Plyr2.dat")};
        for (int i = 0; i <= 12; ++i)
            n << QStringLiteral("mon%1.dat").arg(i);
        for (int i = 0; i <= 10; ++i)
            n << QStringLiteral("weap%1.dat").arg(i);
        for (int i = 0; i <= 5; ++i)
            n << QStringLiteral("misc%1.dat").arg(i);
        return n;
    }();
    return names;
}

// The file name in the dat folder of the preset at a position ("plyr1.dat", "mon10.dat").
inline QString presetDataFileName(int position) {
    return presetFileNames().at(position).toLower();
}

// The four parameter tables and how many preset files each one holds.
enum class PresetTable { Plyr, Mon, Weap, Misc };
inline constexpr int kPlyrFiles = 2;
inline constexpr int kMonFiles = 13;
inline constexpr int kWeapFiles = 11;
inline constexpr int kMiscFiles = 6;

// Where the records of the preset at a position go.
struct PresetPlace {
    PresetTable table;
    int fileIndex;
};

inline constexpr PresetPlace presetPlace(int position) {
    if (position < kPlyrFiles)
        return {PresetTable::Plyr, position};
    position -= kPlyrFiles;
    if (position < kMonFiles)
        return {PresetTable::Mon, position};
    position -= kMonFiles;
    if (position < kWeapFiles)
        return {PresetTable::Weap, position};
    return {PresetTable::Misc, position - kWeapFiles};
}

inline constexpr int presetPosition(PresetTable table, int fileIndex) {
    switch (table) {
    case PresetTable::Plyr:
        return fileIndex;
    case PresetTable::Mon:
        return kPlyrFiles + fileIndex;
    case PresetTable::Weap:
        return kPlyrFiles + kMonFiles + fileIndex;
    case PresetTable::Misc:
        break;
    }
    return kPlyrFiles + kMonFiles + kWeapFiles + fileIndex;
}

// For each preset file in the preset order, the index of its last record (-1: none).
struct DatCounts {
    std::array<std::int16_t, kPresetFileCount> last{};
};

// The counts of the preset files shipped in data/dat.
inline DatCounts defaultDatCounts() {
    // plyr1 plyr2 | mon0..mon12 | weap0..weap10 | misc0..misc5
    return DatCounts{{15, 6,                                      //
                      2,  2,  3,  2,  0,  0, 0, 0, 1, 1, 3, 0, 0, //
                      0,  2,  2,  2,  3,  3, 3, 1, 2, 3, 4,       //
                      0,  -1, -1, -1, 10, -1}};
}

} // namespace params
