#include "launch/windows/levels_steps.h"

#include "core/windows/main_window_commands.h"
#include "launch/windows/launch_steps.h"

// This subsystem's commands of the main window: the game folder's restore and clean-up.
namespace launch {

void ConnectShellCommands(core::Program& program, core::MainWindowCommands& commands) {
    commands.restoreOriginal = [&program] { mnuRestoreCONs_Click(program); };
    commands.cleanUpGameFolder = [&program] { mnuCleanUpGameDirectory_Click(program); };
}

} // namespace launch
