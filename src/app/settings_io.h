#pragma once

#include <QStringList>

namespace core {
class Program;
}

namespace app {

using core::Program;

// Reads every setting into the controls and shared variables; a value that is present but
// cannot be converted ends the program with the "Fatal error!" box. A value the store has
// never held takes the program's first-start value.
void LoadSettings(Program& program);
// The settings of the connection window, when LoadSettings ran before the window was built;
// the window takes them as it is built.
void LoadHeldNetworkSettings(Program& program);
// Writes every setting, section by section, from the controls and shared variables.
void SaveSettings(Program& program);

// Reads the preferences the start-up needs before LoadSettings (whether to show the splash
// screen and the animated messages); an unconvertible value ends the program like LoadSettings
// does.
void LoadStartupPreferences(Program& program);

// The stored choices of the three demo lists (their positions as text), or their first-start
// values.
QStringList StoredDemoChoices(Program& program);

} // namespace app
