#pragma once

#include "params/dat_preset.h"

#include <QString>
#include <functional>

namespace params {

// The define line of a parameter: its trimmed name, three blanks, the value in decimal.
QString defineLine(const DatPresetRecord& record);

// Rewrites the define lines of key: a line whose first word is "define" and whose second
// word is key, whole and in any letter case (blanks or tabs around the words). From the key
// to the line end the line becomes `line`; what stood before the key and the line end stay.
// A block comment opened after the old value and not closed on that line is kept, so the
// script's comments stay balanced. Any other line, and a longer name that merely contains
// the key, is left alone; so is the text for a key that has no define line or is empty.
void ReplaceUserLine(QString& text, const QString& key, const QString& line);

// Writes the define line of every counted record of the files from plyr1.dat to misc4.dat
// into text, in the preset order (misc5.dat is never written). progress, when given, gets
// 55, 60, 65, 70 and 80 at the points where the run window's bar moves.
void writeParameterValues(QString& text, const DatCounts& counts, const DatPresetTables& tables,
                          const std::function<void(int)>& progress = {});

} // namespace params
