#pragma once

namespace core {
class Program;
}

namespace app {

class BRENVAMain;

// Puts the subsystems together under the program: fills in the routines the shell does for
// the windows below it. Called once, right after the program is made.
void composeProgram(core::Program& program);

// The main window, built on first use.
BRENVAMain& mainWindow(core::Program& program);

} // namespace app
