/*
 * One forward pass collects the words and tracks whether code has appeared on the current line.
 * The offsets are only meaningful with the same text.
 */
#include "core/con_words.h"

namespace core {

namespace {

// An editor's document ends its lines with the paragraph or line separator.
bool isLineEnd(QChar c) {
    return c == u'\r' || c == u'\n' || c == QChar::ParagraphSeparator || c == QChar::LineSeparator;
}
bool isSpace(QChar c) {
    // Also matches CR and LF, so conWords tests isLineEnd first.
    return c.unicode() <= u' ';
}

} // namespace

QList<ConWord> conWords(QStringView text) {
    QList<ConWord> words;
    bool lineHasCode = false;
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n) {
        const QChar c = text[i];
        if (isLineEnd(c)) {
            lineHasCode = false;
            ++i;
        } else if (isSpace(c)) {
            ++i;
        } else if (text.mid(i, 2) == u"//") {
            // Stops before the line end, so the next turn resets lineHasCode.
            while (i < n && !isLineEnd(text[i]))
                ++i;
        } else if (text.mid(i, 2) == u"/*") {
            const qsizetype close = text.indexOf(u"*/", i + 2);
            if (close < 0)
                break;
            // A word after a comment that spans lines counts as first on its line.
            for (qsizetype k = i; k < close; ++k)
                if (isLineEnd(text[k]))
                    lineHasCode = false;
            i = close + 2;
        } else {
            qsizetype end = i;
            // Comment signs inside a word don't end it: "a//b" is one word.
            while (end < n && !isSpace(text[end]) && !isLineEnd(text[end]))
                ++end;
            words.append({i, end, !lineHasCode});
            lineHasCode = true;
            i = end;
        }
    }
    return words;
}

} // namespace core
