#pragma once

#include <QString>

namespace launch {

// What a game launch does about an RTS file that DUKE3D.CFG names on drive R:.
struct RtsDrive {
    QString folder;  // the folder to mount as R:; empty when nothing is mounted
    QString problem; // why the game will not find the file; empty when it will or none is named
};

// rememberedFolder is the folder that R: stood for when the RTS file was chosen.
RtsDrive rtsDriveFor(const QString& cfgText, const QString& rememberedFolder);

} // namespace launch
