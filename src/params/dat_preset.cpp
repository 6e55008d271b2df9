/*
 * Converts parameter records to and from their 136-byte form and fills, resets and copies the
 * tables that hold them. readPresetFiles goes through the files in the preset order, decoding as
 * many records as the counts ask for into the row that row() picks. The reset and the copy walk
 * the same counts, so slots beyond a file's count keep what they held.
 */
#include "params/dat_preset.h"

#include "core/file_limits.h"
#include "platform/dosfs.h"

namespace params {

namespace {

constexpr int kTitleOffset = kTextLength;
// The numbers start at byte 128, after two texts of 64; four of 2 bytes each end the record at
// 136.
constexpr int kNumbersOffset = 2 * kTextLength;

void putInt16(QByteArray& bytes, int offset, std::int16_t value) {
    // Unsigned, so that the shift works on plain bits: -2 is 0xFFFE and is stored as FE, FF.
    const auto u = static_cast<std::uint16_t>(value);
    bytes[offset] = static_cast<char>(u & 0xFF);
    bytes[offset + 1] = static_cast<char>(u >> 8);
}

std::int16_t getInt16(const QByteArray& bytes, int offset) {
    // Through uint8_t because char may be signed; a low byte of FE would otherwise extend its sign
    // over the high byte.
    const auto lo = static_cast<std::uint8_t>(bytes[offset]);
    const auto hi = static_cast<std::uint8_t>(bytes[offset + 1]);
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(lo | (hi << 8)));
}

} // namespace

QString padPresetText(const QString& text) {
    // leftJustified alone does not shorten a longer text, hence the cut first.
    return text.left(kTextLength).leftJustified(kTextLength, QLatin1Char(' '));
}

DatPresetRecord makePresetRecord(const QString& name, const QString& title, std::int16_t minValue,
                                 std::int16_t maxValue, std::int16_t defaultValue) {
    return DatPresetRecord{
        padPresetText(name), padPresetText(title), defaultValue, minValue, maxValue, defaultValue};
}

QByteArray encodePresetRecord(const DatPresetRecord& record) {
    QByteArray bytes =
        padPresetText(record.name).toLatin1() + padPresetText(record.title).toLatin1();
    // The 8 bytes added here have no defined content until the four writes below fill them.
    bytes.resize(kRecordSize);
    putInt16(bytes, kNumbersOffset + 0, record.value);
    putInt16(bytes, kNumbersOffset + 2, record.minValue);
    putInt16(bytes, kNumbersOffset + 4, record.maxValue);
    putInt16(bytes, kNumbersOffset + 6, record.defaultValue);
    return bytes;
}

DatPresetRecord decodePresetRecord(const QByteArray& data, int k) {
    // What the file lacks reads as an empty record: blanks, then zeros.
    QByteArray bytes(kNumbersOffset, ' ');
    bytes.append(kRecordSize - kNumbersOffset, '\0');
    // Widened before multiplying, so that a large k does not overflow int.
    const qsizetype start = qsizetype(k) * kRecordSize;
    if (start < data.size()) {
        const QByteArray present = data.mid(start, kRecordSize);
        // Replaces only as many bytes as the file has, keeping the length at 136. With 200 bytes
        // of data, record 1 starts at 136 and has 64 bytes: its name is read, its title stays
        // blank and its numbers zero.
        bytes.replace(0, present.size(), present);
    }
    DatPresetRecord record;
    record.name = QString::fromLatin1(bytes.constData(), kTextLength);
    record.title = QString::fromLatin1(bytes.constData() + kTitleOffset, kTextLength);
    record.value = getInt16(bytes, kNumbersOffset + 0);
    record.minValue = getInt16(bytes, kNumbersOffset + 2);
    record.maxValue = getInt16(bytes, kNumbersOffset + 4);
    record.defaultValue = getInt16(bytes, kNumbersOffset + 6);
    return record;
}

// Position 15, for example, is past the 2 plyr and 13 mon files and gives WeapParams[0].
PresetRow& DatPresetTables::row(int position) {
    const PresetPlace place = presetPlace(position);
    switch (place.table) {
    case PresetTable::Plyr:
        return PlyrParams[place.fileIndex];
    case PresetTable::Mon:
        return MonParams[place.fileIndex];
    case PresetTable::Weap:
        return WeapParams[place.fileIndex];
    case PresetTable::Misc:
        break;
    }
    return MiscParams[place.fileIndex];
}

const PresetRow& DatPresetTables::row(int position) const {
    // The cast is sound because the other overload only selects a row and modifies nothing; the
    // result is const again.
    return const_cast<DatPresetTables*>(this)->row(position);
}

void resetValuesToDefaults(const DatCounts& counts, DatPresetTables& tables) {
    // A last index of -1 means the file has no records to visit.
    walkPresets(counts, [&](int position, int k) {
        DatPresetRecord& record = tables.row(position)[k];
        record.value = record.defaultValue;
    });
}

void copyCountedRecords(const DatCounts& counts, const DatPresetTables& from, DatPresetTables& to) {
    walkPresets(counts, [&](int position, int k) { to.row(position)[k] = from.row(position)[k]; });
}

PresetLoadResult readPresetFiles(const QString& datFolder, const DatCounts& counts,
                                 DatPresetTables& tables) {
    namespace dosfs = platform::dosfs;
    // Checked before the loop, which would otherwise try to create files in a folder that is not
    // there.
    if (!dosfs::isFolder(datFolder))
        return {false, 0, QStringLiteral("The folder %1 does not exist.").arg(datFolder)};

    for (int position = 0; position < kPresetFileCount; ++position) {
        const QString path = dosfs::join(datFolder, presetDataFileName(position));
        QString error;
        // A file created empty is then read like the others, and its counted records decode as
        // blank and zero.
        if (!dosfs::exists(path) && !dosfs::writeFile(path, QByteArray(), &error))
            return {false, position, error};
        const std::optional<QByteArray> data =
            dosfs::readFile(path, &error, core::limits::kPresetFile);
        if (!data)
            return {false, position, error};

        const int last = counts.last[position];
        PresetRow& row = tables.row(position);
        // The second bound protects the row, since the count is reported as too high only after
        // the loop.
        for (int k = 0; k <= last && k < kRecordSlots; ++k)
            row[k] = decodePresetRecord(*data, k);
        if (last > kLastUsableIndex)
            return {false, position,
                    QStringLiteral("%1 counts %2 records; at most %3 fit.")
                        .arg(presetDataFileName(position))
                        .arg(last + 1)
                        .arg(kRecordSlots)};
    }
    return {};
}

} // namespace params
