#include "app/main_window_commands.h"
#include "congroups/windows/ConEditor.h"
#include "core/windows/Program.h"

// This subsystem's command of the main window: conGroupEditor (ConEditor).
namespace congroups {

void ConnectShellCommands(core::Program& program, core::MainWindowCommands& commands) {
    commands.conGroupEditor = [&program] { core::showInFront(program.conEditor()); };
}

} // namespace congroups
