#pragma once

#include <QByteArray>
#include <QList>
#include <cstdint>

namespace testsupport {

// Field values of one preset record, as a fixture states them.
struct PresetFields {
    QByteArray name;
    QByteArray title;
    std::int16_t value = 0;
    std::int16_t minValue = 0;
    std::int16_t maxValue = 0;
    std::int16_t defaultValue = 0;
};

// The 136 bytes of a preset record, laid out byte by byte: name and title blank-padded (or
// cut) to 64 bytes each, then value, minimum, maximum and default as little-endian 16-bit.
QByteArray presetRecordBytes(const PresetFields& fields);
// Records back to back, as a preset file holds them.
QByteArray presetFileBytes(const QList<PresetFields>& records);

} // namespace testsupport
