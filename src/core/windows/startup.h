#pragma once

#include <QString>

namespace core {

class Program;

// The main window's load handling: the whole start-up before the window shows.
void MainWindowLoad(Program& program);
// The numbered start-up steps.
void InitializeProgram(Program& program);
void EmptyLoadStep(Program& program);
void TrimPathSettings(Program& program);
// Keeps the game's own copies of the files clean-up and restore put back.
void KeepGameOriginals(Program& program);
// Every activation of the main window.
void MainWindowActivated(Program& program);
// Shutdown when the main window closes.
void MainWindowUnload(Program& program);

// Stores the step code under way.
void SetStep(Program& program, const QString& code);

} // namespace core
