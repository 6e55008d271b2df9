#pragma once

#include "core/windows/errors.h"

#include <QString>

namespace core {

class Program;

// Shows the non-fatal box when the preference allows it; No silences later boxes.
void ReportNonFatalError(Program& program, const QString& text1, const QString& text2);
// The same box for values of a file that the program cannot take: it asks for no report.
void ReportFileValueError(Program& program, const QString& text1, const QString& text2);
// The "Fatal error!" box, then the program ends at once.
[[noreturn]] void FatalError(Program& program, const QString& text);
// Stores the code of the step under way, which the error boxes name.
void SetStep(Program& program, const QString& code);
} // namespace core
