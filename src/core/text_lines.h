#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

// Line and blank rules shared by every text file the program edits. A line ends at the first
// CR or LF: files rewritten by source ports end their lines with LF alone.
namespace core {

// Position of the first CR or LF at or after from; the text's length when none follows.
qsizetype lineEnd(QStringView text, qsizetype from);

// The line break a text uses: the one most of its lines end with (a line ends at CR or LF,
// CR LF counting as one break); CR LF when it has none or ties with another, then LF.
QString lineBreakOf(QStringView text);

// Whether a line of text holds more than one "name = value" setting (a second "=" outside
// double quotes): the text's line ends were lost.
bool holdsJoinedSettings(QStringView text);

// Replaces the text from key's first occurrence (any letter case, even inside another word)
// up to its line end with line. False, leaving the text alone, when the key does not occur,
// is empty (an empty key would overwrite the first line) or its line runs on over further
// settings (see holdsJoinedSettings). A missing key is never added.
bool replaceKeyLine(QString& text, QStringView key, QStringView line);

// The lines of text; CR LF counts as one line end and a last line end adds no empty line.
QStringList splitLines(QStringView text);

// The text without its leading and trailing blanks; tabs and other characters are kept.
QString trimBlanks(const QString& text);

} // namespace core
