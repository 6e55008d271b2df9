/*
 * Turns a MapFields into the bytes of a map file: a fixed header, then three runs of records, each
 * behind its own 16-bit count. The helpers shift values out low byte first, so the result does not
 * depend on the host's byte order.
 */
#include "support/map_builder.h"

namespace testsupport {

namespace {

void put16(QByteArray& bytes, int value) {
    const auto u = static_cast<std::uint16_t>(value);
    bytes.append(static_cast<char>(u & 0xFF));
    bytes.append(static_cast<char>(u >> 8));
}

void put32(QByteArray& bytes, std::int32_t value) {
    const auto u = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8)
        bytes.append(static_cast<char>((u >> shift) & 0xFF));
}

// A record of `size` bytes made of `filler` words, with `value` at `offset`.
QByteArray record(int size, int filler, int offset, int value) {
    QByteArray r;
    // Steps by whole words, so an offset must be even to be hit; -1 never matches and leaves the
    // record all filler, as the walls use it.
    for (int i = 0; i < size; i += 2)
        put16(r, i == offset ? value : filler);
    return r;
}

} // namespace

QByteArray mapBytes(const MapFields& f) {
    QByteArray bytes;
    put32(bytes, f.version);
    put32(bytes, f.startX);
    put32(bytes, f.startY);
    put32(bytes, f.startZ);
    put16(bytes, f.startAngle);
    put16(bytes, f.startSector);

    // A stated count changes only this number, not the records: 5 over two tags writes 5 and then
    // two sectors.
    put16(bytes, f.sectorCount.value_or(static_cast<std::uint16_t>(f.sectorLowTags.size())));
    for (int tag : f.sectorLowTags)
        bytes += record(40, 1, 34, tag);

    put16(bytes, f.wallCount.value_or(static_cast<std::uint16_t>(f.walls)));
    for (int i = 0; i < f.walls; ++i)
        bytes += record(32, 21, -1, 0);

    put16(bytes, f.spriteCount.value_or(static_cast<std::uint16_t>(f.spritePictures.size())));
    for (int picture : f.spritePictures)
        bytes += record(44, 21, 14, picture);

    return bytes + f.trailing;
}

} // namespace testsupport
