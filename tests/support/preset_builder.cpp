/*
 * Lays out preset records as bytes: two fixed-width texts, then four 16-bit numbers, so 2 * 64 + 4
 * * 2 = 136 bytes each. No count or separator is written between records.
 */
#include "support/preset_builder.h"

namespace testsupport {

namespace {

QByteArray padded(const QByteArray& text) {
    // leftJustified only pads by default, so the cut has to come first for longer texts.
    return text.left(64).leftJustified(64, ' ');
}

void appendLittleEndian(QByteArray& bytes, std::int16_t value) {
    const auto u = static_cast<std::uint16_t>(value);
    bytes.append(static_cast<char>(u & 0xFF));
    bytes.append(static_cast<char>(u >> 8));
}

} // namespace

QByteArray presetRecordBytes(const PresetFields& fields) {
    QByteArray bytes = padded(fields.name) + padded(fields.title);
    appendLittleEndian(bytes, fields.value);
    appendLittleEndian(bytes, fields.minValue);
    appendLittleEndian(bytes, fields.maxValue);
    appendLittleEndian(bytes, fields.defaultValue);
    return bytes;
}

QByteArray presetFileBytes(const QList<PresetFields>& records) {
    QByteArray bytes;
    for (const PresetFields& fields : records)
        bytes += presetRecordBytes(fields);
    return bytes;
}

} // namespace testsupport
