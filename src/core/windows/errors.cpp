#include "core/windows/errors.h"

#include "core/messages.h"
#include "core/windows/Preferform.h"
#include "core/windows/Program.h"
#include "core/windows/ui_helpers.h"
#include "platform/prompts.h"

namespace core {

void ReportNonFatalError(Program& program, const QString& text1, const QString& text2)
{
    // Files are never held open between routines here, so there is nothing to close.
    QCheckBox* show = program.preferform().showerrormsg;
    if (!ticked(show))
        return;
    const auto answer = program.prompts().message(messages::kTitleNonFatal,
                                                  messages::nonFatalError(text1, text2),
                                                  platform::Buttons::YesNo);
    show->setChecked(answer != platform::Answer::No);
}

void FatalError(Program& program, const QString& text)
{
    program.prompts().message(messages::kTitleFatal, text, platform::Buttons::Ok);
    program.endProgram(1);
}

} // namespace core
