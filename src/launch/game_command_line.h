#pragma once

#include <QString>

namespace launch {

// The single-player panel's choices that make up the game's switches.
// Indexes are list selections, -1 for none.
struct SinglePlayerChoices {
    bool warp = false;
    int episodeIndex = -1;
    int levelIndex = -1;
    int skillIndex = -1;
    bool recordDemo = false;
    bool monsters = true;
    int respawnIndex = -1;
    bool fakePlayers = false;
    QString fakePlayersText; // the fake-player box's text as it stands
    bool userMap = false;
    QString mapFolder;
    QString mapFile; // the map chooser's selected file name; empty without a selection
};

struct DukeMatchChoices {
    bool userMap = false;
    QString mapFolder;
    QString mapFile;
};

// The game's switches for a single-player launch. Every switch carries its own blanks and
// pieces are joined without a separator, so two neighbouring blanks can occur.
QString singlePlayerCommandLine(const SinglePlayerChoices& choices);
QString dukeMatchCommandLine(const DukeMatchChoices& choices);

// Whether the line names a user map (the map's music and tiles are then copied).
bool usesUserMap(const SinglePlayerChoices& choices);
bool usesUserMap(const DukeMatchChoices& choices);

// Appended by a launch that uses the program's working CON files.
inline const QString kWorkingConSwitch = QStringLiteral("/XDN3DGAME.CON");

} // namespace launch
