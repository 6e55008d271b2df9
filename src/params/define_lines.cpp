#include "params/define_lines.h"

#include "core/text_lines.h"

namespace params {

QString defineLine(const DatPresetRecord& record)
{
    return trimBlanks(record.name) + QStringLiteral("   ") + QString::number(record.value);
}

void ReplaceUserLine(QString& text, const QString& key, const QString& line)
{
    core::replaceKeyLine(text, key, line);
}

void writeParameterValues(QString& text, const DatCounts& counts, const DatPresetTables& tables,
                          const std::function<void(int)>& progress)
{
    const int lastWritten = presetPosition(PresetTable::Misc, 4);
    // Positions after whose lines the bar moves, with the value it takes.
    const std::pair<int, int> marks[] = {
        {presetPosition(PresetTable::Mon, 0), 55},
        {presetPosition(PresetTable::Mon, 7), 60},
        {presetPosition(PresetTable::Weap, 1), 65},
        {presetPosition(PresetTable::Weap, 9), 70},
        {lastWritten, 80},
    };
    for (int position = 0; position <= lastWritten; ++position) {
        const PresetRow& row = tables.row(position);
        for (int k = 0; k <= walkLastIndex(counts, position); ++k)
            ReplaceUserLine(text, trimBlanks(row[k].name), defineLine(row[k]));
        if (progress)
            for (const auto& [at, value] : marks)
                if (at == position)
                    progress(value);
    }
}

} // namespace params
