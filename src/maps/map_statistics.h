#pragma once

#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>

namespace maps {

// What a user map holds, counted from its .MAP file.
struct MapStatistics {
    QString MapName;   // the map's file name with extension, as listed; set by the caller
    QString MapFolder; // the folder holding it; set by the caller
    std::int32_t MapVersion = 0;
    // The file holds its counts as unsigned 16-bit numbers; no counter can exceed them.
    std::uint16_t SectorCount = 0;
    std::array<std::uint16_t, 14> SectorTagCounts{}; // sectors by low tag, see sectorTagCounter
    std::uint16_t WallCount = 0;
    std::uint16_t SpriteCount = 0;
    std::array<std::uint16_t, 35> SpritePicCounts{}; // sprites by picture, see spritePicCounter

    bool operator==(const MapStatistics&) const = default;
};

// The SectorTagCounts entry a sector's low tag feeds, -1 for none.
int sectorTagCounter(int lowTag);
// The SpritePicCounts entry a sprite's picture number feeds, -1 for none.
int spritePicCounter(int picture);

// Reads MapFolder/MapName (name found ignoring case) and counts it into stats (all fields but
// MapName and MapFolder), reading no further than the last sprite record: bytes after it are
// ignored. False with the reason when the file cannot be read or is damaged (it ends before the
// records its counts announce); stats then unchanged.
bool ReadMapStatistics(MapStatistics& stats, QString* error = nullptr);

// A number as the statistics panel shows it: a blank where a minus sign would stand (" 57").
QString signedNumberText(qint64 n);
// A file size in whole kilobytes, shown the same way: " 12 K" for 12345 bytes.
QString fileSizeText(qint64 bytes);

} // namespace maps
