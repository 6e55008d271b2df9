#include "core/windows/main_window_commands.h"

// This subsystem's commands of the main window: restoreOriginal and cleanUpGameFolder (the game
// folder's clean-up and restore). Until a window is built its command stays empty and the main
// window shows it disabled.
namespace launch {

void ConnectShellCommands(core::Program&, core::MainWindowCommands&) {}

} // namespace launch
