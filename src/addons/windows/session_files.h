#pragma once

#include <QString>

namespace core {
class Program;
}

// Session files: the game parameter values, the ticked add-ons with their variable values and
// the level play list, saved and opened from the main window's menus.
namespace addons {

// Writes the session file `filename` (created or replaced; never left half-written).
// False with the reason in `error` when it cannot be written.
bool SaveSession(core::Program& program, const QString& filename, QString* error = nullptr);
// Reads the session file `filename` into the current state, then refreshes the game parameter
// window and the level play list. A file that cannot be read or is damaged changes nothing:
// false with the reason in `error`.
bool LoadSession(core::Program& program, const QString& filename, QString* error = nullptr);

// The default session of the data folder.
QString defaultSessionPath(const core::Program& program);

// The main window's menu commands.
void mnusavesession_Click(core::Program& program); // File > Save Session
void MnuOpenSession_Click(core::Program& program); // File > Open Session
void mnudefault_Click(core::Program& program);     // Tools > Set the Current Session As Default

} // namespace addons
