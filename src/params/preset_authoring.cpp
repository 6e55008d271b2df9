/*
 * Holds the preset tool's categories and the edits on the records of one preset file, without any
 * window code. Bytes become an AttributeTable on load, are changed there by insert, replace and
 * delete, and go back over the old bytes on writing. `last` ties these steps together: it is -1
 * for an empty table, and slots above it keep old contents that count for nothing. Two text
 * helpers turn what a box or a padded record holds into usable values.
 */
#include "params/preset_authoring.h"

#include "params/value_editor.h"

namespace params {

const QList<PresetCategory>& presetCategories() {
    static const QList<PresetCategory> categories{
        {QStringLiteral("Player Config"),
         PresetTable::Plyr,
         {QStringLiteral("Attributes"), QStringLiteral("Items")}},
        {QStringLiteral("Monster Config"),
         PresetTable::Mon,
         {QStringLiteral("Trooper"), QStringLiteral("Pig Cop"), QStringLiteral("Enforcer"),
          QStringLiteral("Octabrain"), QStringLiteral("Recon Vehicle"), QStringLiteral("Turret"),
          QStringLiteral("Rotational Turret"), QStringLiteral("Sentry Drone"),
          QStringLiteral("Assault Commander"), QStringLiteral("Shark"), QStringLiteral("Boss 1"),
          QStringLiteral("Boss 2"), QStringLiteral("Boss 3")}},
        {QStringLiteral("Weapons Config"),
         PresetTable::Weap,
         {QStringLiteral("Knee"), QStringLiteral("Pistol"), QStringLiteral("Shotgun"),
          QStringLiteral("Chaingun"), QStringLiteral("RPG"), QStringLiteral("Pipe Bombs"),
          QStringLiteral("Shrinker"), QStringLiteral("Devistator"), QStringLiteral("Trip Bombs"),
          QStringLiteral("Freezer"), QStringLiteral("Other")}},
        {QStringLiteral("Misc. Config"),
         PresetTable::Misc,
         {QStringLiteral("Other0"), QStringLiteral("Other1"), QStringLiteral("Other2"),
          QStringLiteral("Other3"), QStringLiteral("Other4"), QStringLiteral("Other5")}},
    };
    return categories;
}

AttributeLoad loadAttributeRecords(AttributeTable& table, const QByteArray& fileBytes,
                                   int lastIndex) {
    AttributeLoad result;
    table.last = -1;
    // The count is given as a last index, so -1 skips the loop and leaves the table empty, while
    // 40 stops at k = 31 with records 0 to 30 loaded and `cut` set.
    for (int k = 0; k <= lastIndex; ++k) {
        if (k >= kRecordSlots) {
            result.cut = true;
            break;
        }
        table.AttributeRecords[k] = decodePresetRecord(fileBytes, k);
        table.last = k;
    }
    return result;
}

QByteArray writeAttributeRecords(const AttributeTable& table, const QByteArray& existing) {
    QByteArray bytes = existing;
    for (int k = 0; k <= table.last; ++k) {
        const QByteArray record = encodePresetRecord(table.AttributeRecords[k]);
        // A record goes in at k * kRecordSize, so the bytes grow only when they end before that
        // record does; with `last` at -1 they come back unchanged.
        const qsizetype at = qsizetype(k) * kRecordSize;
        if (bytes.size() < at + kRecordSize)
            bytes.resize(at + kRecordSize);
        bytes.replace(at, kRecordSize, record);
    }
    return bytes;
}

namespace {

void setFields(DatPresetRecord& record, const AttributeFields& fields) {
    record.title = padPresetText(fields.title);
    record.name = padPresetText(fields.name);
    record.minValue = fields.minValue;
    record.defaultValue = fields.defaultValue;
    record.maxValue = fields.maxValue;
}

} // namespace

bool insertAttribute(AttributeTable& table, const AttributeFields& fields) {
    if (table.full())
        return false;
    ++table.last;
    setFields(table.AttributeRecords[table.last], fields);
    return true;
}

void replaceAttribute(AttributeTable& table, int k, const AttributeFields& fields) {
    if (k >= 0 && k <= table.last)
        setFields(table.AttributeRecords[k], fields);
}

void deleteAttribute(AttributeTable& table, int k) {
    if (k < 0 || k > table.last)
        return;
    // With `last` 3 and k 1, slot 2 moves to 1 and slot 3 to 2. Slot 3 keeps its copy, whose value
    // a later insert takes over.
    for (int i = k; i < table.last; ++i)
        table.AttributeRecords[i] = table.AttributeRecords[i + 1];
    --table.last;
}

std::optional<std::int16_t> attributeNumber(const QString& text) {
    // The range is tested after rounding: "32767.4" gives 32767, but "32767.5" rounds to 32768 and
    // is refused. The negated test would refuse NaN as well.
    const double n = roundHalfEven(leadingNumber(text));
    if (!(n >= -32768.0 && n <= 32767.0))
        return std::nullopt;
    return std::int16_t(n);
}

QString withoutPadding(const QString& text) {
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1) == QLatin1Char(' '))
        --end;
    return text.left(end);
}

int presetPositionOfFile(const QString& fileName) {
    const QStringList names = presetFileNames();
    for (int i = 0; i < names.size(); ++i)
        if (names.at(i).compare(fileName, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

} // namespace params
