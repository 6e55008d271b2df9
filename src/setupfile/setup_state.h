#pragma once

#include "setupfile/game_settings.h"

#include <QSet>
#include <QString>
#include <functional>
#include <optional>

namespace setupfile {

// The Launch page's controls whose values DUKE3D.CFG holds too: the player name and the two RTS
// file choosers. The shell, which composes the pages, fills these in.
struct LaunchPageValues {
    std::function<QString()> playerName;
    // Shows the name DUKE3D.CFG holds as the chosen player name.
    std::function<void(const QString& name)> showPlayerName;
    std::function<RtsChoice(bool singlePlayer)> rts;
};

// The setup file subsystem's share of the shared state.
struct SetupState {
    // Settings whose DUKE3D.CFG lines the last read could not show; the write leaves those
    // lines alone until the user changes the control.
    KeptCfgSettings keptCfgSettings;
    // DUKE3D.CFG's text as the game folder held it when the program last read or wrote it: a
    // file that differs now was changed by someone else (the game, its setup program). None
    // while the buffer holds no file read from the game folder.
    std::optional<QString> cfgOnDisk;
    // Values of the game folder's DUKE3D.CFG already reported: the program's own re-reads
    // of the file (after a launch, say) do not report them again.
    QString reportedCfgFolder;
    QSet<QString> reportedCfgLines;
    LaunchPageValues launchPage;
};

} // namespace setupfile
