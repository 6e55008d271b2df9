#pragma once

#include "launch/copy_report.h"
#include "launch/launch_files.h"
#include "launch/level_list.h"

#include <QString>
#include <functional>

// Copies the play list's maps (and their music) into the game folder under the level
// names the game loads, and takes them out again after the game.
namespace launch {

struct LevelInstallOptions {
    QString gameFolder;
    // "Use MIDI for User Map if present": copy a map's own music with it.
    bool useMapMusic = false;
    CopyFailureReport missingFile;
    // What takes a launch's maps and music into the game folder and out again afterwards.
    LaunchFiles files;
    // Called once per used slot after its map copy, to advance the progress display.
    std::function<void()> mapCopied;
};

// Every used slot of all three episodes, episode by episode and level by level:
// the map becomes E<e>L<l>.MAP, then its music follows (SetLevelMusic).
void installLevelMaps(const LevelList& list, const LevelInstallOptions& options);

// The music of the slot's map under the level's music name.
void setLevelMusic(const LevelList& list, int episode, int level,
                   const LevelInstallOptions& options);

// When useMapMusic is set and the map `file` in `folder` has its music file beside it
// (the map's name with MID in place of its last three characters), that music is copied
// into the game folder as `music`. Returns whether a copy was made.
bool copyMapMusic(const QString& folder, const QString& file, const QString& music,
                  const LevelInstallOptions& options);

// A user map's own music (as dethtoll.mid, when useMapMusic is set) and its tile files into
// the game folder, as every launch on a user map does.
void copyUserMapFiles(const QString& folder, const QString& file,
                      const LevelInstallOptions& options);

// Takes out the level maps launches put into the game folder, whichever slots the list holds
// now, and gives back the game folder's own maps they displaced; says what could not be done.
// Their music goes with the launch's other files (LaunchFiles::undo).
QStringList removeLevelMaps(const LaunchFiles& files);

} // namespace launch
