#pragma once

#include "core/text_buffer.h"

namespace setupfile {

inline const QString kDukeCfgName = QStringLiteral("DUKE3D.CFG");

// Writes the DUKE3D.CFG buffer to the game folder (replacing duke3d.cfg of any letter case).
bool WriteDukeCfg(const core::TextBuffer& buffer, const QString& gameFolder, QString* error = nullptr);

} // namespace setupfile
