#pragma once

#include "core/windows/Program.h"

#include <QString>

namespace setupfile {

// Writes the DUKE3D.CFG buffer into the game folder: WriteDukeCfg for the program's own
// writes (launch, exit, binding dialogs). That the file is left as it is, because its
// settings share lines, is said once a run, not at every write.
bool WriteGameCfg(core::Program& program, QString* error = nullptr);

inline const QString kCfgLeftAsIsTitle = QStringLiteral("DUKE3D.CFG left as it is");

} // namespace setupfile
