#pragma once

namespace core {
class Program;
struct MainWindowCommands;
} // namespace core

// What the add-on windows offer the shell: their start-up steps (the slot scan, LoadAddons,
// is in addon_engine.h) and commands.
namespace addons {

void LoadDefaultSession(core::Program& program);

// Fills the main window's commands the add-on windows answer.
void ConnectShellCommands(core::Program& program, core::MainWindowCommands& commands);

} // namespace addons
