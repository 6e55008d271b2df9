#include "app/shell.h"

#include "app/BRENVAMain.h"
#include "app/buffers.h"
#include "app/preferences_apply.h"
#include "app/settings_io.h"
#include "core/windows/Program.h"
#include "launch/windows/launch_lists.h"

namespace app {

void composeProgram(core::Program& program) {
    core::ShellRoutines& shell = program.shell();
    core::Program* p = &program;
    shell.buildMainWindow = [p] { mainWindow(*p); };
    shell.readBuffers = [p] { ReadBuffers(*p); };
    shell.saveSettings = [p] { SaveSettings(*p); };
    shell.storedDemoChoices = [p] { return StoredDemoChoices(*p); };
    shell.loadHeldNetworkSettings = [p] { LoadHeldNetworkSettings(*p); };
    shell.refreshAllLists = [p] { launch::RefreshAllLists(*p); };
    shell.showLaunchModes = [p](core::Preferform& window) { showLaunchModes(*p, window); };
    shell.acceptPreferences = [p](core::Preferform& window) { acceptPreferences(*p, window); };
    shell.showButtonBarChoice = [p](bool textButtons) { showButtonBarChoice(*p, textButtons); };
}

BRENVAMain& mainWindow(core::Program& program) {
    return program.window<BRENVAMain>();
}

} // namespace app
