#pragma once

#include "params/dat_preset.h"

#include <QString>
#include <functional>

namespace params {

// The define line of a parameter: its trimmed name, three blanks, the value in decimal.
QString defineLine(const DatPresetRecord& record);

// Replaces, in text, everything from the first occurrence of key (any letter case, also
// inside a longer word or a comment) up to the end of that line by line. The line ends at
// the first CR or LF after the occurrence, which is kept. A key that does not occur, or an
// empty key, leaves the text as it is.
void ReplaceUserLine(QString& text, const QString& key, const QString& line);

// Writes the define line of every counted record of the files from plyr1.dat to misc4.dat
// into text, in the preset order (misc5.dat is never written). progress, when given, gets
// 55, 60, 65, 70 and 80 at the points where the run window's bar moves.
void writeParameterValues(QString& text, const DatCounts& counts, const DatPresetTables& tables,
                          const std::function<void(int)>& progress = {});

} // namespace params
