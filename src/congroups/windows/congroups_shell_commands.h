#pragma once

namespace core {
class Program;
struct MainWindowCommands;
} // namespace core

namespace congroups {

// Fills the main window's commands the CON group windows answer.
void ConnectShellCommands(core::Program& program, core::MainWindowCommands& commands);

} // namespace congroups
