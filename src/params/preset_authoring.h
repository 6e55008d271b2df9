#pragma once

#include "params/dat_preset.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>

// The preset tool's model: one preset file's records being authored.
namespace params {

// A category of the tool and its items; item i is file i of the category's table.
struct PresetCategory {
    QString caption;
    PresetTable table;
    QStringList items;
};
const QList<PresetCategory>& presetCategories();

// The working copy of a preset file: records 0 to `last` are its content being edited; the
// slots after them are left over and ignored.
struct AttributeTable {
    std::array<DatPresetRecord, kRecordSlots> AttributeRecords{};
    int last = -1;

    int count() const { return last + 1; }
    bool full() const { return last >= kLastUsableIndex; }
};

struct AttributeLoad {
    bool cut = false; // the count asked for more records than a file may hold
};

// Reads records 0 to `lastIndex` of a preset file's bytes, at most the 31 that fit. Records
// beyond the end of the bytes read as blank texts and zeros.
AttributeLoad loadAttributeRecords(AttributeTable& table, const QByteArray& fileBytes,
                                   int lastIndex);
// The file's bytes with records 0 to `last` written over its start. Bytes after them stay, so
// a file that held more records keeps them, uncounted.
QByteArray writeAttributeRecords(const AttributeTable& table, const QByteArray& existing);

// The fields of a record as the tool's boxes give them.
struct AttributeFields {
    QString title;
    QString name;
    std::int16_t minValue = 0;
    std::int16_t defaultValue = 0;
    std::int16_t maxValue = 0;
};

// Appends a record; its value stays what the slot held before. False when the file is full.
bool insertAttribute(AttributeTable& table, const AttributeFields& fields);
// Overwrites the texts and limits of record k; its value stays.
void replaceAttribute(AttributeTable& table, int k, const AttributeFields& fields);
// Removes record k, moving the ones after it down one slot.
void deleteAttribute(AttributeTable& table, int k);

// A box's number: its numeric prefix brought to the nearest whole number (a half to the even
// neighbour); no number reads as 0. nullopt when it does not fit 16 bits.
std::optional<std::int16_t> attributeNumber(const QString& text);

// A text without the blanks that pad it to 64 characters.
QString withoutPadding(const QString& text);

// The position in the preset order of a preset file name, ignoring case; -1 for no preset file.
int presetPositionOfFile(const QString& fileName);

} // namespace params
