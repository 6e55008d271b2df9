#pragma once

#include "core/file_helpers.h"

#include <QString>
#include <functional>

// The files of a map editing round trip: the map is backed up into the Back folder and copied
// into the game folder, where the editor works on it; afterwards the edited copy either goes
// back to the map's own folder or is thrown away.
namespace maps {

// Copies source over destination; false when it failed (the copier has told the user).
using CopyStep = std::function<bool(const QString& source, const QString& destination)>;

using core::SameFolder;

// Where KeepExtraMapCopy keeps mapFile: the numbered copy that holds its bytes already, or the
// first free one.
QString ExtraMapCopyPath(const QString& backFolder, const QString& mapName, const QString& mapFile);

// Keeps a copy of mapFile in backFolder under the first free mapName & ".1", ".2", ..., so
// that it survives the backups of mapName; nothing when one of those holds the same bytes
// already. False when the copy failed.
bool KeepExtraMapCopy(const QString& backFolder, const QString& mapName, const QString& mapFile,
                      const CopyStep& copy);

struct MapEditorFiles {
    QString sourcepath;      // the map's own folder
    QString destinationpath; // the game folder, where the editor runs
    QString filename;        // NAME.MAP

    QString sourcefile() const;
    QString destinationfile() const;
    // The map lives in the game folder: the editor works on it in place.
    bool inPlace() const { return SameFolder(sourcepath, destinationpath); }
};

// Before the editor starts: the map (when it exists) is backed up into the Back folder under
// its own name and, unless it lives in the game folder, copied there. The first backup of a
// name is the map's original and is never replaced: a map that differs from it (the edited
// map of an earlier round) is kept as an extra copy. A different map of that name already in
// the game folder is kept as an extra copy before it is replaced. A failed copy does not stop
// the steps after it.
void PrepareMapForEditor(const MapEditorFiles& files, const QString& backFolder,
                         const CopyStep& copy);

// The game folder holds a map of this name that differs from the one the editor would copy
// there: what preparing the editor would replace.
bool GameFolderMapDiffers(const MapEditorFiles& files);

// "Save": the game folder's copy replaces the map in its own folder (a new map is created
// there) and leaves the game folder. It stays in the game folder when it could not be copied.
// False only when such a copy failed; a copy that cannot leave the game folder sets
// deleteError to the reason.
bool SaveEditedMap(const MapEditorFiles& files, const CopyStep& copy, QString* deleteError);

// "Do not save": the game folder's copy is deleted; the map in its own folder is untouched.
// False, with the reason in error, when the copy could not be deleted.
bool DiscardEditedMap(const MapEditorFiles& files, QString* error);

} // namespace maps
