/*
 * Puts maps, their music and their tile files into the game folder under the names the game loads,
 * and takes the level maps out again. Every copy goes through the LaunchFiles in the options, so
 * it is recorded and can be undone.
 */
#include "launch/level_install.h"

#include "launch/level_tables.h"
#include "maps/map_tiles.h"
#include "platform/dosfs.h"

namespace launch {

namespace dosfs = platform::dosfs;

void installLevelMaps(const LevelList& list, const LevelInstallOptions& options) {
    for (int e = 0; e < kEpisodes; ++e) {
        for (int l = 0; l < kLevelsPerEpisode; ++l) {
            const LevelSlot& slot = list.at(e, l);
            if (!slot.used())
                continue;
            // A failed copy goes to the report and does not end the loop; progress and music still
            // follow for that slot.
            options.files.copy(slot.path, dosfs::join(options.gameFolder, levelMapFileName(e, l)),
                               options.missingFile);
            if (options.mapCopied)
                options.mapCopied();
            setLevelMusic(list, e, l, options);
        }
    }
}

void setLevelMusic(const LevelList& list, int episode, int level,
                   const LevelInstallOptions& options) {
    // For C:\MAPS\MYMAP.MAP, 17 characters less the 9 of the name leave C:\MAPS\. The qMax matters
    // because left() with a negative count returns the whole string.
    const LevelSlot& slot = list.at(episode, level);
    // The slot's path is its folder followed by the map's file name.
    const QString folder = slot.path.left(qMax(0, slot.path.size() - slot.mapName.size()));
    copyMapMusic(folder, slot.mapName, LevelMusicName(episode, level), options);
}

bool copyMapMusic(const QString& folder, const QString& file, const QString& music,
                  const LevelInstallOptions& options) {
    // The length test makes sure there is something before the three characters that are replaced.
    // Music that is missing is no failure and is not reported; a copy that fails is.
    if (!options.useMapMusic || file.size() < 4 || music.isEmpty())
        return false;
    const QString mapMusic = dosfs::join(folder, file.left(file.size() - 3) + QLatin1String("MID"));
    if (!dosfs::isFile(mapMusic))
        return false;
    return options.files.copy(mapMusic, dosfs::join(options.gameFolder, music),
                              options.missingFile);
}

void copyUserMapFiles(const QString& folder, const QString& file,
                      const LevelInstallOptions& options) {
    // The same name that the level table gives the "User Map" slot, so the two must be changed
    // together.
    copyMapMusic(folder + QLatin1Char('/'), file, QStringLiteral("dethtoll.mid"), options);
    maps::CopyMapTiles(folder, file, options.gameFolder,
                       [&options](const QString& source, const QString& destination) {
                           options.files.copy(source, destination, options.missingFile);
                       });
}

QStringList removeLevelMaps(const LaunchFiles& files) {
    QStringList names;
    for (int e = 0; e < kEpisodes; ++e)
        for (int l = 0; l < kLevelsPerEpisode; ++l)
            names << levelMapFileName(e, l);
    // The list always holds 3 x 11 = 33 names, E1L1.MAP to E3L11.MAP. It must never be empty,
    // since undo takes an empty list to mean every recorded file.
    return files.undo(names);
}

} // namespace launch
