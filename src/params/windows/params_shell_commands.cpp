#include "core/windows/Program.h"
#include "core/windows/main_window_commands.h"
#include "params/windows/playerfrm.h"

// This subsystem's commands of the main window: gameConfiguration (playerfrm) and presetTool
// (MakeConfig). Until a window is built its command stays empty and the main window shows it
// disabled.
namespace params {

void ConnectShellCommands(core::Program& program, core::MainWindowCommands& commands)
{
    commands.gameConfiguration = [&program] { core::showInFront(program.playerfrm()); };
}

} // namespace params
