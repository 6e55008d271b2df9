#pragma once

#include <QByteArray>
#include <QList>
#include <cstdint>
#include <optional>

namespace testsupport {

// Field values of a BUILD .MAP file, as a fixture states them.
struct MapFields {
    std::int32_t version = 7;
    std::int32_t startX = 0;
    std::int32_t startY = 0;
    std::int32_t startZ = 0;
    std::int16_t startAngle = 512;
    std::int16_t startSector = -1;
    QList<int> sectorLowTags;  // one sector per entry, with that low tag (16 bits stored)
    int walls = 0;             // wall records
    QList<int> spritePictures; // one sprite per entry, with that picture (16 bits stored)
    QByteArray trailing;       // bytes after the last sprite record
    // Counts written in place of the number of records (an odd or damaged file).
    std::optional<std::uint16_t> sectorCount;
    std::optional<std::uint16_t> wallCount;
    std::optional<std::uint16_t> spriteCount;
};

// The file's bytes: header, sectors (40 bytes), walls (32), sprites (44), little-endian. Every
// byte a map reader should skip holds a value that counts if read by mistake: the other words
// of a sector are 1 (a water low tag), of a wall or sprite 21 (a pistol's picture).
QByteArray mapBytes(const MapFields& fields);

} // namespace testsupport
