#pragma once

namespace core {

class Program;

// Reads every setting into the controls and shared variables; a value that is present but
// cannot be converted ends the program with the "Fatal error!" box. A value the store has
// never held takes the program's first-start value.
void LoadSettings(Program& program);
// Writes every setting, section by section, from the controls and shared variables.
void SaveSettings(Program& program);

// Reads one converted value for the start-up steps that need it before LoadSettings;
// an unconvertible value ends the program like LoadSettings does.
int LoadStartupPreference(Program& program, const char* name);

} // namespace core
