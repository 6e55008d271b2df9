#include "addons/windows/Removeaddon.h"
#include "addons/windows/addons_steps.h"
#include "addons/windows/session_files.h"
#include "core/windows/Program.h"
#include "core/windows/main_window_commands.h"

// This subsystem's commands of the main window: saveSession, openSession, setDefaultSession and
// removeAddon.
namespace addons {

void ConnectShellCommands(core::Program& program, core::MainWindowCommands& commands) {
    commands.saveSession = [&program] { mnusavesession_Click(program); };
    commands.openSession = [&program] { MnuOpenSession_Click(program); };
    commands.setDefaultSession = [&program] { mnudefault_Click(program); };
    commands.removeAddon = [&program] { program.window<addons::Removeaddon>().exec(); };
}

} // namespace addons
