#include "params/windows/params_steps.h"

#include "core/windows/Program.h"
#include "core/windows/errors.h"
#include "params/dat_preset.h"
#include "params/define_lines.h"
#include "params/params_state.h"
#include "params/windows/playerfrm.h"
#include "platform/dosfs.h"
#include "platform/gui/electronic_display.h"

namespace params {

void LoadDatPresets(core::Program& program) {
    ParamsState& ps = program.share<params::ParamsState>();
    const QString datFolder = platform::dosfs::join(program.dataFolder(), QStringLiteral("dat"));
    if (!readPresetFiles(datFolder, ps.datCounts, ps.tables).ok) {
        // The files already read keep the values stored in them; the window is left as it is.
        core::ReportNonFatalError(program, QStringLiteral("Load Addon Error: CONDAT1"),
                                  QStringLiteral(" - Addons May not function correctly!"));
        return;
    }
    ps.presetsRead = true;
    resetValuesToDefaults(ps.datCounts, ps.tables);
    // The Game Configuration window shows the presets when it is built; one already built
    // shows them now.
    if (playerfrm* window = program.existing<playerfrm>())
        window->showPresets();
    TakeScriptParameterValues(program);
}

void TakeScriptParameterValues(core::Program& program) {
    ParamsState& ps = program.share<params::ParamsState>();
    const core::TextBuffer& user = program.core().buffers.UserBuffer;
    readParameterValues(user.text(), ps.datCounts, ps.tables);
    ps.scriptDefines = user.isRead() ? std::optional(scriptDefines(user.text())) : std::nullopt;
    if (playerfrm* window = program.existing<playerfrm>())
        window->refreshlists();
}

void StopParameterDisplay(core::Program& program) {
    if (playerfrm* window = program.existing<playerfrm>(); window && window->moEDisp)
        window->moEDisp->stop();
}

} // namespace params
