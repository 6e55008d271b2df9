#pragma once

#include <QString>
#include <functional>

namespace maps {

// Copies source over destination and tells the user itself when that fails.
using CheckedCopy = std::function<void(const QString& source, const QString& destination)>;

// The tile files attached to a map (NAME.00A .. NAME.15A beside NAME.MAP) go into the game
// folder as tiles000.art .. tiles015.art, replacing what is there. Entries whose names give no
// tile file of the game (NAME.16A, NAME.XYA) are left out.
void CopyMapTiles(const QString& folder, const QString& mapFile, const QString& gameFolder,
                  const CheckedCopy& copy);

// Whether anything named NAME.*A (a tile file, or a folder of such a name) lies beside the map.
bool MapHasTiles(const QString& folder, const QString& mapFile);

} // namespace maps
