#pragma once

#include "core/text_buffer.h"

#include <QString>
#include <QStringView>
#include <QtGlobal>
#include <optional>
#include <set>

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

// The setting as a report names it: "Key = value" as the file has it, "Key (missing)" when
// the text lacks the key.
QString cfgSettingText(const QString& text, QStringView key);

// Writes the settings of a surface (a dialog, the Setup page) back into the text, each line
// only when its control shows something other than what the file's line already gives that
// control: a value the control spells its own way ("0X330" for "0x330", "RunMode =  1" for
// "RunMode = 1") or cannot hold exactly (ScreenSize 50 on a slider in steps of 4) stays as
// the file has it until the user changes the control. Line is the surface's enum of lines.
template <class Line> struct CfgLineWriter {
    QString& text;
    const std::set<Line>& kept;     // lines the surface could not show when it read the file
    const std::set<Line>& fileKept; // the same, for the text as it is now

    // shown and fromFile: the control's value and the one the text gives it, in the
    // control's own terms. The line written is "<name> = <value>".
    template <class T>
    void write(Line line, const char* name, const T& shown, const T& fromFile,
               const QString& value) {
        if (kept.count(line) || (!fileKept.count(line) && shown == fromFile))
            return;
        const QString key = QString::fromLatin1(name) + QStringLiteral(" =");
        replaceCfgLine(text, key, key + QLatin1Char(' ') + value);
    }
};

// x in decimal with a sign position in front: a blank for zero and positive numbers.
QString signedNumberText(qint64 x);

} // namespace setupfile
