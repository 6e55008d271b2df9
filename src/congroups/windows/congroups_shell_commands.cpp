#include "congroups/windows/congroups_shell_commands.h"
#include "congroups/windows/ConEditor.h"
#include "core/windows/Program.h"
#include "core/windows/main_window_commands.h"

// This subsystem's command of the main window: conGroupEditor (ConEditor).
namespace congroups {

void ConnectShellCommands(core::Program& program, core::MainWindowCommands& commands) {
    commands.conGroupEditor = [&program] {
        core::showInFront(program.window<congroups::ConEditor>());
    };
}

} // namespace congroups
