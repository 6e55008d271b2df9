/*
 * Shows error boxes and records which step is under way. Both non-fatal reports go through one
 * helper, which reads the showerrormsg check box before asking and may untick it afterwards. A
 * fatal error ignores that box and ends the program.
 */
#include "core/windows/errors.h"

#include "core/messages.h"
#include "core/windows/Preferform.h"
#include "core/windows/Program.h"
#include "core/windows/ui_helpers.h"
#include "platform/prompts.h"

namespace core {

namespace {

void reportNonFatal(Program& program, const QString& text) {
    // Files are never held open between routines here, so there is nothing to close.
    QCheckBox* show = program.window<core::Preferform>().showerrormsg;
    if (!ticked(show))
        return;
    const auto answer =
        program.prompts().message(messages::kTitleNonFatal, text, platform::Buttons::YesNo);
    // Only No unticks the box; any other answer leaves later reports on.
    show->setChecked(answer != platform::Answer::No);
}

} // namespace

void ReportNonFatalError(Program& program, const QString& text1, const QString& text2) {
    reportNonFatal(program, messages::nonFatalError(text1, text2));
}

void ReportFileValueError(Program& program, const QString& text1, const QString& text2) {
    reportNonFatal(program, messages::fileValueError(text1, text2));
}

void FatalError(Program& program, const QString& text) {
    program.prompts().message(messages::kTitleFatal, text, platform::Buttons::Ok);
    program.endProgram(1);
}

// The latest code replaces the one before, while stepTrace keeps the whole sequence.
void SetStep(Program& program, const QString& code) {
    program.core().ErrorStepCode = code;
    program.core().stepTrace << code;
}

} // namespace core
