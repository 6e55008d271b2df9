#pragma once

#include <QString>

namespace core {
class Program;
}
namespace platform {
class FileListBox;
class Prompts;
} // namespace platform

// The map commands. Each works on a file list's selected map and does nothing without one.
namespace maps {

// "Move Map": the move dialog on the map and its companion files, towards the map folder.
void MoveMap(core::Program& program, const platform::FileListBox* list);
// "Delete Map": the map and every file named after it go, without asking. The lists that show
// maps are read again.
void DeleteMap(core::Program& program, const platform::FileListBox* list);
// "Associate Music or Art File": a chosen MID file becomes the map's music, a chosen ART file
// one of its tile files.
void AssociateMapFile(core::Program& program, const platform::FileListBox* list);
// "Edit Map (Build)": the map editor on the map.
void EditMap(core::Program& program, const platform::FileListBox* list);
// "Quick Launch": the map's music and tiles into the game folder, then the game on the map
// (the launcher of the quick launches). False when nothing was started.
bool QuickLaunchMap(core::Program& program, const platform::FileListBox* list);
// Whether the quick launch of the list's map can start (true with no map chosen); asked
// before anything is written for it. False with a message for the user.
bool QuickLaunchReady(core::Program& program, const platform::FileListBox* list, QString* error);
// "View Text Info": the map's description in the viewer window.
void ViewMapText(core::Program& program, const platform::FileListBox* list);
// "Play Midi File": the map's music in the music player.
void PlayMapMusicOf(core::Program& program, const platform::FileListBox* list);
// "Remove Association": the map's music file goes.
void RemoveMapMusic(core::Program& program, const platform::FileListBox* list);

// Copies source to folder/newName; a failure shows "Missing File".
void CopyAsName(platform::Prompts& prompts, const QString& newName, const QString& source,
                const QString& folder);
// Copies an ART file beside the map under the tile-file name of its first tile. A file too
// short to be an ART file, or unreadable, is reported and nothing is copied.
void AttachArtFile(platform::Prompts& prompts, const QString& artName, const QString& artPath,
                   const QString& mapFile, const QString& folder);

} // namespace maps
