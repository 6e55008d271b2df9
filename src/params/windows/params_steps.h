#pragma once

namespace core {
class Program;
struct MainWindowCommands;
} // namespace core

// What the game parameter windows offer the shell: their start-up steps and commands.
namespace params {

void LoadDatPresets(core::Program& program);
// The parameter values the working user script gives (the game's own values), shown in the
// game parameter window.
void TakeScriptParameterValues(core::Program& program);
// Stops the game parameter window's animated display at shutdown.
void StopParameterDisplay(core::Program& program);

// Fills the main window's commands the parameter windows answer.
void ConnectShellCommands(core::Program& program, core::MainWindowCommands& commands);

} // namespace params
