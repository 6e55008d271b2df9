#pragma once

#include <functional>

class QWidget;

namespace core {

// Commands of the main window's menus, button bar and keyboard that the subsystems' windows
// answer. Each subsystem fills its own in its ConnectShellCommands; a command left empty
// stays disabled in the window.
struct MainWindowCommands {
    std::function<void()> saveSession;       // File > Save Session
    std::function<void()> openSession;       // File > Open Session
    std::function<void()> restoreOriginal;   // Tools > Restore Original Configuration
    std::function<void()> cleanUpGameFolder; // Tools > Clean Up Game Directory
    std::function<void()> setDefaultSession; // Tools > Set the Current Session As Default
    std::function<void()> removeAddon;       // Tools > Remove Addon (Removeaddon, modal)
    std::function<void()> gameConfiguration; // "Game Configuration": show playerfrm in front
    std::function<void()> conGroupEditor;    // "CON Group Editor": show ConEditor in front
    std::function<void()> presetTool;        // Shift+F8: MakeConfig, modal
};

// Makes a modeless window visible, undoes a minimise and puts it in front.
void showInFront(QWidget& window);

} // namespace core
