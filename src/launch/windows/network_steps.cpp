#include "core/windows/Program.h"
#include "launch/launch_state.h"
#include "launch/modem_list.h"
#include "launch/windows/Networkfrm.h"
#include "launch/windows/launch_steps.h"
#include "platform/prompts.h"

namespace launch {

// Reads the game folder's modem.pck for the connection window; a file that cannot be read
// is reported and leaves the list empty.
void LoadModemList(core::Program& program) {
    QString error;
    program.share<launch::LaunchState>().modems =
        ReadModemList(program.core().paths.Duke3DPath, &error);
    if (!error.isEmpty())
        program.prompts().warn(Networkfrm::kTitle,
                               error + QStringLiteral(".\rThe modem list is empty."));
    if (Networkfrm* window = program.existing<Networkfrm>())
        window->showModemList();
}

} // namespace launch
