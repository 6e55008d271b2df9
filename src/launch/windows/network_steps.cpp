#include "app/SharedState.h"
#include "app/startup_steps.h"
#include "core/windows/Program.h"
#include "launch/modem_list.h"
#include "launch/windows/Networkfrm.h"
#include "platform/prompts.h"

namespace launch {

// Reads the game folder's modem.pck for the connection window; a file that cannot be read
// is reported and leaves the list empty.
void LoadModemList(core::Program& program) {
    LaunchState& state = program.state().launch;
    QString error;
    const QList<ModemEntry> modems = ReadModemList(program.core().paths.Duke3DPath, &error);
    if (!error.isEmpty())
        program.prompts().warn(QStringLiteral("Network Setup"),
                               error + QStringLiteral(".\rThe modem list is empty."));
    state.ModemNames.clear();
    state.ModemInitStrings.clear();
    state.ModemHangupStrings.clear();
    for (const ModemEntry& m : modems) {
        state.ModemNames << m.name;
        state.ModemInitStrings << m.initString;
        state.ModemHangupStrings << m.hangupString;
    }
    if (Networkfrm* window = program.existing<Networkfrm>())
        window->showModemList();
}

} // namespace launch
