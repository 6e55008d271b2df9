/*
 * Connects the shell's routines, and the setup file's view of the Launch page, to the subsystems
 * that carry them out. composeProgram stores lambdas, and no window or page is looked up until one
 * of them is called; the lambda then fetches it from Program or passes Program on. The setup side
 * reads the player name and RTS choice this way, through functions held in the shared SetupState.
 */
#include "app/shell.h"

#include "app/BRENVAMain.h"
#include "app/buffers.h"
#include "app/preferences_apply.h"
#include "app/settings_io.h"
#include "core/windows/Program.h"
#include "launch/launch_state.h"
#include "launch/windows/LaunchPage.h"
#include "launch/windows/launch_lists.h"
#include "launch/windows/runduke.h"
#include "setupfile/setup_state.h"

namespace app {

void composeProgram(core::Program& program) {
    core::ShellRoutines& shell = program.shell();
    // The lambdas copy this pointer, so the Program has to stay at its address for as long as they
    // can be called.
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
    shell.showLevelList = [p] { p->part<launch::LaunchPage>().updatelevellist(); };
    shell.launchWithSettings = [p] {
        // Cleared before the modal window opens, so the window finds the flag already down.
        p->share<launch::LaunchState>().SPPlainLaunch = false;
        p->window<launch::runduke>().showModal();
    };

    // What the setup file's reads and writes share with the Launch page's controls.
    setupfile::LaunchPageValues& launchPage = program.share<setupfile::SetupState>().launchPage;
    launchPage.playerName = [p] { return p->part<launch::LaunchPage>().Combo2->currentText(); };
    launchPage.showPlayerName = [p](const QString& name) {
        p->part<launch::LaunchPage>().showPlayerName(name);
    };
    launchPage.rts = [p](bool singlePlayer) {
        return p->part<launch::LaunchPage>().rtsChoice(singlePlayer);
    };
}

BRENVAMain& mainWindow(core::Program& program) {
    return program.window<BRENVAMain>();
}

} // namespace app
