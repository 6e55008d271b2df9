#pragma once

#include "core/text_buffer.h"

namespace setupfile {

inline const QString kDukeCfgName = QStringLiteral("DUKE3D.CFG");

// Says that the game folder had no DUKE3D.CFG to read, so nothing is written there.
QString noDukeCfgMessage(const QString& gameFolder);

// Writes the DUKE3D.CFG buffer to the game folder (replacing duke3d.cfg of any letter case).
// A buffer that was not read from a file is refused with noDukeCfgMessage: written out, it
// would leave the game a setup file without settings. A text whose settings share lines is
// never written back (a rewrite would only cut it): the file is left as it is, true, and
// leftAsIs gets the notice that says so.
bool WriteDukeCfg(const core::TextBuffer& buffer, const QString& gameFolder,
                  QString* error = nullptr, QString* leftAsIs = nullptr);
QString joinedCfgNotice(const QString& gameFolder);

} // namespace setupfile
