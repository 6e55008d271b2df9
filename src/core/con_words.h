#pragma once

#include <QList>
#include <QStringView>

namespace core {

// A word of a CON script as the game's compiler reads it: [start, end) of the text.
struct ConWord {
    qsizetype start = 0;
    qsizetype end = 0;
    bool firstOnLine = false; // no other word of code before it on its line
    QStringView in(QStringView text) const { return text.mid(start, end - start); }
};

// The words of a script outside its comments. Words are parted by blanks, line breaks (also
// an editor document's separators) and other control characters; a comment opens only where a word
// would start ("//" runs to the line end, "/*" to the next "*/" wherever it stands). The words
// after a comment that is never closed are none.
QList<ConWord> conWords(QStringView text);

} // namespace core
