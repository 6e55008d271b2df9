#pragma once

namespace core {
class Program;
struct MainWindowCommands;
} // namespace core

// What the launch windows offer the shell: their start-up steps and commands.
namespace launch {

void FillFixedLists(core::Program& program);
void SetListFolders(core::Program& program);
void LoadModemList(core::Program& program);
void FillDemoLists(core::Program& program);
void CleanGameFolder(core::Program& program);
// The game folder's own files that a launch still had displaced when the program ended (the
// program was killed, or made way for a full-screen game) come back, and the player is told.
void GiveBackAfterUnfinishedLaunch(core::Program& program);

// Fills the main window's commands the launch windows answer; called once while it is built.
void ConnectShellCommands(core::Program& program, core::MainWindowCommands& commands);

} // namespace launch
