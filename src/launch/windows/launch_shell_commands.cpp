#include "app/main_window_commands.h"
#include "launch/windows/levels_steps.h"

// This subsystem's commands of the main window: the game folder's restore and clean-up.
namespace launch {

void ConnectShellCommands(core::Program& program, core::MainWindowCommands& commands) {
    commands.restoreOriginal = [&program] { mnuRestoreCONs_Click(program); };
    commands.cleanUpGameFolder = [&program] { mnuCleanUpGameDirectory_Click(program); };
}

} // namespace launch
