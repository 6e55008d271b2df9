/*
 * Finds, splits and replaces lines in text whose breaks may be CR LF, LF or CR, and trims blanks.
 * replaceKeyLine builds on two of the scans: lineEnd bounds the stretch to overwrite, and
 * holdsJoinedSettings can veto it. Only replaceKeyLine changes the text it is given.
 */
#include "core/text_lines.h"

namespace core {

qsizetype lineEnd(QStringView text, qsizetype from) {
    for (qsizetype i = from; i < text.size(); ++i) {
        if (text[i] == u'\r' || text[i] == u'\n')
            return i;
    }
    return text.size();
}

QString lineBreakOf(QStringView text) {
    qsizetype crLf = 0, lf = 0, cr = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\n') {
            ++lf;
        } else if (text[i] == u'\r') {
            if (i + 1 < text.size() && text[i + 1] == u'\n') {
                ++crLf;
                // Steps over the LF, which would otherwise be counted again as a break of its own.
                ++i;
            } else {
                ++cr;
            }
        }
    }
    if (crLf >= lf && crLf >= cr)
        return QStringLiteral("\r\n");
    return lf >= cr ? QStringLiteral("\n") : QStringLiteral("\r");
}

bool holdsJoinedSettings(QStringView text) {
    int settings = 0;
    bool quoted = false;
    for (const QChar c : text) {
        if (c == u'\r' || c == u'\n') {
            settings = 0;
            quoted = false;
        } else if (c == u'"') {
            // An equals sign inside quotes belongs to the value: A = "x=y" counts one setting,
            // while A = 1 B = 2 reaches two.
            quoted = !quoted;
        } else if (c == u'=' && !quoted && ++settings > 1) {
            return true;
        }
    }
    return false;
}

bool replaceKeyLine(QString& text, QStringView key, QStringView line) {
    if (key.isEmpty())
        return false;
    const qsizetype start = QStringView(text).indexOf(key, 0, Qt::CaseInsensitive);
    if (start < 0)
        return false;
    const qsizetype end = lineEnd(text, start);
    // Where the line ends were lost, the "line" runs on over the settings after it.
    if (holdsJoinedSettings(QStringView(text).mid(start, end - start)))
        return false;
    // Text ahead of the key on its line stays, and so does the line break, since end is the
    // position of the CR or LF itself.
    text.replace(start, end - start, line.toString());
    return true;
}

QStringList splitLines(QStringView text) {
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c != u'\r' && c != u'\n')
            continue;
        lines << text.mid(start, i - start).toString();
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    // Adds a last line that has no break: "a\r\nb" gives a and b, while "a\r\n" gives a alone.
    if (start < text.size())
        lines << text.mid(start).toString();
    return lines;
}

QString trimBlanks(const QString& text) {
    qsizetype first = 0;
    qsizetype last = text.size();
    // The bound on last ends the scan in text made of blanks alone, which comes back empty.
    while (first < last && text.at(first) == u' ')
        ++first;
    while (last > first && text.at(last - 1) == u' ')
        --last;
    return text.mid(first, last - first);
}

} // namespace core
