#pragma once

#include "core/text_buffer.h"

#include <QString>
#include <QStringView>
#include <QtGlobal>
#include <optional>

// Key-line operations on the DUKE3D.CFG text. The program never parses the file: a
// setting is found by the first occurrence of its key text anywhere, ignoring case, and
// its line runs from there to the next CR or LF (files rewritten by ports end lines
// with LF alone).
namespace setupfile {

// Position of the first occurrence of key in text, ignoring case; -1 when absent.
qsizetype findCfgKey(QStringView text, QStringView key);

// Position of the first CR or LF at or after from; the text's length when none follows.
qsizetype cfgLineEnd(QStringView text, qsizetype from);

// Replaces the text from the key's first occurrence up to its line end with line.
// Returns false, leaving the text as it was, when the key does not occur: a missing
// key is never added.
bool replaceCfgLine(QString& text, QStringView key, QStringView line);
void ReplaceCfgLine(core::TextBuffer& buffer, QStringView key, QStringView line);

// A number read after a key. ok is false when it could not be read (the key is absent,
// no "=" follows it, or the number does not fit 32 bits); value is then 0.
struct CfgNumber {
    qint32 value = 0;
    bool ok = false;
};

// The number after the first "=" at or after the key.
CfgNumber GetCfgValue(const QString& text, QStringView key);
CfgNumber GetCfgValue(const core::TextBuffer& buffer, QStringView key);

// The leading number of text: blanks skipped, then a sign, digits, a decimal point and an
// exponent, or "&H" (hexadecimal) / "&O" (octal) digits; reading stops at the first other
// character and no number gives 0. Rounded to the nearest whole number, a half to the
// even one. nullopt when the result does not fit 32 bits.
std::optional<qint32> numericPrefixValue(QStringView text);

// The raw text after the first "=" at or after the key, up to its line end: blanks and
// quotes included. Empty when the key or the "=" is absent.
QString Getstrnoqfromline(const QString& text, QStringView key);
QString Getstrnoqfromline(const core::TextBuffer& buffer, QStringView key);

// A text setting's value: the text after the "=", blanks trimmed and one pair of enclosing
// double quotes removed. nullopt when the key or the "=" is absent.
std::optional<QString> cfgTextValue(const QString& text, QStringView key);

// Whether the setting's value is "~", the file's mark for a value that is not set.
bool cfgValueNotSet(const QString& text, QStringView key);

// The characters of text that a quoted DUKE3D.CFG value cannot hold, each once in the order
// they come: the double quote, and what lies outside the game's printable characters
// (blank to '~').
QString cfgTextRefused(QStringView text);

// x in decimal with a sign position in front: a blank for zero and positive numbers.
QString signedNumberText(qint64 x);

} // namespace setupfile
