#pragma once

#include "core/windows/Program.h"

#include <QString>

namespace setupfile {

// Writes the DUKE3D.CFG buffer into the game folder: WriteDukeCfg for the program's own
// writes (launch, exit, binding dialogs). That the file is left as it is, because its
// settings share lines, is said once a run, not at every write.
// The write starts from the file as it is now (RefreshDukeCfg).
bool WriteGameCfg(core::Program& program, QString* error = nullptr);

// A launch's step: WriteGameCfg, then the launch's CfgWritten flag is set; false, with the
// reason, when the file cannot be written.
bool WriteDukeCfgStep(core::Program& program, QString* error);

// When the game folder's DUKE3D.CFG changed since the program last read or wrote it (the game
// or its setup program rewrote it), reads it again: what the player changed in the program
// since then (the setup controls, the dialogs' edits) is carried onto the file's text, and the
// setup controls show the result. True when the file had changed.
bool RefreshDukeCfg(core::Program& program);

inline const QString kCfgLeftAsIsTitle = QStringLiteral("DUKE3D.CFG left as it is");

} // namespace setupfile
