#pragma once

#include <QString>

namespace core {
class Program;
}

namespace app {

using core::Program;

// The main window's load handling: the whole start-up before the window shows.
void MainWindowLoad(Program& program);
// The numbered start-up steps.
void InitializeProgram(Program& program);
void EmptyLoadStep(Program& program);
void TrimPathSettings(Program& program);
// Keeps the game folder's own copies of the files clean-up, restore and demos put back;
// says once in a box when they cannot be kept, and where they were to go.
void KeepGameOriginals(Program& program);
// Completes the user's data folder from the program folder and moves over what an older
// program folder kept; says in a box what could not be made ready, and which older files stay
// and why. A data folder that cannot be made ends the program after one box saying why.
void PrepareDataFolder(Program& program);
// Makes the data folder's CON templates from the game folder's own scripts when they are
// ours to replace; says in a box when they cannot be written.
void InstallConTemplates(Program& program);
// Every road that changes the game folder comes here: the new folder's originals are kept
// and its texts (and modem list) read and shown before anything is written there.
void ChangeGameFolder(Program& program, const QString& folder);
// Every activation of the main window.
void MainWindowActivated(Program& program);
// Shutdown when the main window closes.
void MainWindowUnload(Program& program);

} // namespace app
