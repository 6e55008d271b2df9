#include "setupfile/cfg_merge.h"

#include <QList>

namespace setupfile {

namespace {

struct Line {
    QString content;
    QString end; // CR LF, LF, CR, or nothing on a last line
};

QList<Line> linesOf(const QString& text) {
    QList<Line> lines;
    qsizetype at = 0;
    while (at < text.size()) {
        qsizetype end = at;
        while (end < text.size() && text[end] != u'\r' && text[end] != u'\n')
            ++end;
        qsizetype next = end;
        if (next < text.size() && text[next] == u'\r')
            ++next;
        if (next < text.size() && text[next] == u'\n' && (next == end || text[end] == u'\r'))
            ++next;
        lines.append({text.mid(at, end - at), text.mid(end, next - end)});
        at = next;
    }
    return lines;
}

// What names the setting of a line: the text before its "=", or the whole line without one.
QString settingName(const QString& content) {
    const qsizetype equals = content.indexOf(u'=');
    return (equals < 0 ? content : content.left(equals)).trimmed().toUpper();
}

// The index of the occurrence-th line (from 0) named name; -1 when there is none.
qsizetype nthNamed(const QList<Line>& lines, const QString& name, int occurrence) {
    for (qsizetype i = 0; i < lines.size(); ++i)
        if (settingName(lines[i].content) == name && occurrence-- == 0)
            return i;
    return -1;
}

// Lines at the end that hold nothing: a write may add a last line end that the text lacked.
qsizetype withoutEmptyTail(const QList<Line>& lines) {
    qsizetype n = lines.size();
    while (n > 0 && lines[n - 1].content.isEmpty())
        --n;
    return n;
}

} // namespace

QString mergeCfgEdits(const QString& base, const QString& edited, const QString& now) {
    if (edited == base)
        return now;
    if (now == base)
        return edited;
    const QList<Line> before = linesOf(base);
    const QList<Line> after = linesOf(edited);
    const qsizetype count = withoutEmptyTail(before);
    if (count != withoutEmptyTail(after))
        return edited;
    QList<Line> result = linesOf(now);
    for (qsizetype i = 0; i < count; ++i) {
        if (after[i].content == before[i].content)
            continue;
        const QString name = settingName(before[i].content);
        int occurrence = 0;
        for (qsizetype j = 0; j < i; ++j)
            if (settingName(before[j].content) == name)
                ++occurrence;
        const qsizetype target = nthNamed(result, name, occurrence);
        if (target >= 0)
            result[target].content = after[i].content;
    }
    QString text;
    for (const Line& line : result)
        text += line.content + line.end;
    return text;
}

} // namespace setupfile
