#include "core/windows/Program.h"
#include "core/windows/main_window_commands.h"
#include "params/windows/MakeConfig.h"
#include "params/windows/params_steps.h"
#include "params/windows/playerfrm.h"

// This subsystem's commands of the main window: gameConfiguration (playerfrm) and presetTool
// (MakeConfig).
namespace params {

void ConnectShellCommands(core::Program& program, core::MainWindowCommands& commands) {
    commands.gameConfiguration = [&program] {
        core::showInFront(program.window<params::playerfrm>());
    };
    // The tool has no button that hides it: it closes only through its title bar, which
    // destroys it, so the next Shift+F8 starts afresh on the player attributes.
    commands.presetTool = [&program] {
        program.window<params::MakeConfig>().exec();
        program.discard<MakeConfig>();
    };
}

} // namespace params
