#include "addons/windows/Removeaddon.h"
#include "core/windows/Program.h"
#include "core/windows/main_window_commands.h"

// This subsystem's commands of the main window: saveSession, openSession, setDefaultSession and
// removeAddon. Until a window is built its command stays empty and the main window shows it
// disabled.
namespace addons {

void ConnectShellCommands(core::Program& program, core::MainWindowCommands& commands) {
    commands.removeAddon = [&program] { program.removeAddon().exec(); };
}

} // namespace addons
