#pragma once

#include <QStringList>
#include <array>
#include <cstdint>

namespace params {

inline constexpr int kPresetFileCount = 32;

// The 32 preset files in the preset order, spelled as the settings store names them.
inline QStringList presetFileNames()
{
    QStringList names{QStringLiteral("Plyr1.dat"), QStringLiteral("Plyr2.dat")};
    for (int i = 0; i <= 12; ++i)
        names << QStringLiteral("mon%1.dat").arg(i);
    for (int i = 0; i <= 10; ++i)
        names << QStringLiteral("weap%1.dat").arg(i);
    for (int i = 0; i <= 5; ++i)
        names << QStringLiteral("misc%1.dat").arg(i);
    return names;
}

// For each preset file in the preset order, the index of its last record (-1: none).
struct DatCounts {
    std::array<std::int16_t, kPresetFileCount> last{};
};

} // namespace params

namespace params {

// Last record index of each preset file as the files of datFolder hold them (file size / 136 - 1,
// -1 for a missing or empty file, at most 30): the counts a first start uses.
DatCounts datCountsFromFiles(const QString& datFolder);

} // namespace params
