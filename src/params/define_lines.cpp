#include "params/define_lines.h"

#include "core/text_lines.h"

namespace params {

QString defineLine(const DatPresetRecord& record)
{
    return trimBlanks(record.name) + QStringLiteral("   ") + QString::number(record.value);
}

namespace {

bool isBlank(QChar c) { return c == u' ' || c == u'\t'; }

// The end of the word starting at from: the next blank, tab or line end.
qsizetype wordEnd(QStringView text, qsizetype from, qsizetype end)
{
    while (from < end && !isBlank(text[from]))
        ++from;
    return from;
}

qsizetype skipBlanks(QStringView text, qsizetype from, qsizetype end)
{
    while (from < end && isBlank(text[from]))
        ++from;
    return from;
}

// Where the key's word starts when the line [start, end) defines key; -1 otherwise.
qsizetype definedKeyAt(QStringView text, qsizetype start, qsizetype end, QStringView key)
{
    const qsizetype first = skipBlanks(text, start, end);
    const qsizetype firstEnd = wordEnd(text, first, end);
    if (text.mid(first, firstEnd - first).compare(u"define", Qt::CaseInsensitive) != 0)
        return -1;
    const qsizetype second = skipBlanks(text, firstEnd, end);
    if (second == firstEnd)
        return -1;
    const qsizetype secondEnd = wordEnd(text, second, end);
    if (text.mid(second, secondEnd - second).compare(key, Qt::CaseInsensitive) != 0)
        return -1;
    return second;
}

// A block comment that opens in tail and stays open past it: from its "/*" on.
QStringView openBlockComment(QStringView tail)
{
    const qsizetype open = tail.lastIndexOf(u"/*");
    if (open < 0 || tail.indexOf(u"*/", open + 2) >= 0)
        return {};
    // "/*" behind a line comment is no comment opener.
    const qsizetype lineComment = tail.indexOf(u"//");
    if (lineComment >= 0 && lineComment < open)
        return {};
    return tail.mid(open);
}

} // namespace

void ReplaceUserLine(QString& text, const QString& key, const QString& line)
{
    if (key.isEmpty())
        return;
    qsizetype start = 0;
    while (start < text.size()) {
        const qsizetype end = core::lineEnd(text, start);
        const qsizetype at = definedKeyAt(text, start, end, key);
        if (at >= 0) {
            const QStringView comment = openBlockComment(QStringView(text).mid(at, end - at));
            const QString replacement =
                comment.isEmpty() ? line : line + QLatin1Char(' ') + comment.toString();
            text.replace(at, end - at, replacement);
            start = at + replacement.size();
            continue; // start is this line's end now
        }
        start = end;
        // Step over the line end: CR LF is one, a lone CR or LF another.
        if (start < text.size() && text[start] == u'\r')
            ++start;
        if (start < text.size() && text[start] == u'\n')
            ++start;
    }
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
