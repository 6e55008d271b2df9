#pragma once

#include "params/dat_preset.h"

#include <QHash>
#include <QString>
#include <functional>

namespace params {

// The define line of a parameter: its trimmed name, three blanks, the value in decimal.
QString defineLine(const DatPresetRecord& record);

// Rewrites the define line of key that the game reads: the first "define" outside comments
// that starts its line's code and names key, whole and in any letter case. Its key and value
// become `line`; what stood before the key and after the value (a comment, a comment's
// closer) and the line end stay. Defines parked inside comments, later defines of the key and
// longer names that merely contain it are left alone; so is the text for a key that has no
// such define line or is empty.
void ReplaceUserLine(QString& text, const QString& key, const QString& line);

// Writes the value of every counted record of the files from plyr1.dat to misc4.dat into
// text, in the preset order (misc5.dat is never written); a define line that already holds
// the record's value, or a value no record can hold, stays as it is. progress, when given,
// gets 55, 60, 65, 70 and 80 at the points where the run window's bar moves.
void writeParameterValues(QString& text, const DatCounts& counts, const DatPresetTables& tables,
                          const std::function<void(int)>& progress = {});

// The values the script gives the records that writeParameterValues writes: each record whose
// define line the game reads holds a whole number within the value's range takes it; the
// others keep theirs.
void readParameterValues(const QString& text, const DatCounts& counts, DatPresetTables& tables);

// The defines the game reads from text, by name case-folded: whether each one's value is a
// number a parameter can hold (not another define's name, not beyond 16 bits).
QHash<QString, bool> scriptDefines(const QString& text);

} // namespace params
