/*
 * Finds the tile files beside a map by name pattern and copies the usable ones into the game
 * folder under the game's names; both functions list through tileEntries, but only CopyMapTiles
 * tests the numbers.
 */
#include "maps/map_tiles.h"

#include "platform/dosfs.h"

namespace maps {

namespace dosfs = platform::dosfs;

namespace {

QStringList tileEntries(const QString& folder, const QString& mapFile) {
    const QString base = mapFile.left(qMax(0, mapFile.size() - 4));
    return dosfs::list(folder, base + QStringLiteral(".*A"), dosfs::Entries::FilesAndFolders);
}

} // namespace

bool MapHasTiles(const QString& folder, const QString& mapFile) {
    return !tileEntries(folder, mapFile).isEmpty();
}

void CopyMapTiles(const QString& folder, const QString& mapFile, const QString& gameFolder,
                  const CheckedCopy& copy) {
    const QStringList entries = tileEntries(folder, mapFile);
    for (const QString& entry : entries) {
        const QString suffix = entry.right(3).toUpper();
        bool number = false;
        const int block = suffix.left(2).toInt(&number);
        // toInt also takes a sign, so "+5A" is stopped by the digit tests; "07A" gives
        // tiles007.art.
        if (!number || !suffix[0].isDigit() || !suffix[1].isDigit() || block > 15)
            continue;
        copy(dosfs::join(folder, entry),
             dosfs::join(gameFolder, QStringLiteral("tiles0%1.art").arg(suffix.left(2))));
    }
}

} // namespace maps
