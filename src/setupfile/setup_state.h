#pragma once

#include "setupfile/game_settings.h"

#include <QSet>
#include <QString>

namespace setupfile {

// The setup file subsystem's share of the shared state.
struct SetupState {
    // Settings whose DUKE3D.CFG lines the last read could not show; the write leaves those
    // lines alone until the user changes the control.
    KeptCfgSettings keptCfgSettings;
    // Values of the game folder's DUKE3D.CFG already reported: the program's own re-reads
    // of the file (after a launch, say) do not report them again.
    QString reportedCfgFolder;
    QSet<QString> reportedCfgLines;
};

} // namespace setupfile
