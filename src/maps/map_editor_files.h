#pragma once

#include <QString>
#include <functional>

// The files of a map editing round trip: the map is backed up into the Back folder and copied
// into the game folder, where the editor works on it; afterwards the edited copy either goes
// back to the map's own folder or is thrown away.
namespace maps {

// Copies source over destination; false when it failed (the copier has told the user).
using CopyStep = std::function<bool(const QString& source, const QString& destination)>;

// True when both paths lead to the same folder, however their letters are cased or links
// lead there.
bool SameFolder(const QString& a, const QString& b);

// Copies mapFile into backFolder under its own name. A backup already there with other bytes
// is never replaced: it is first renamed to the first free "NAME.MAP.1", "NAME.MAP.2", ...
// False when no backup was made; the reason is given when the copier did not tell it.
bool KeepMapBackup(const QString& backFolder, const QString& mapFile, const CopyStep& copy,
                   QString* error);

struct MapEditorFiles {
    QString sourcepath;      // the map's own folder
    QString destinationpath; // the game folder, where the editor runs
    QString filename;        // NAME.MAP

    QString sourcefile() const;
    QString destinationfile() const;
    // The map lives in the game folder: the editor works on it in place.
    bool inPlace() const { return SameFolder(sourcepath, destinationpath); }
};

// Before the editor starts: the map (when it exists) is backed up and, unless it lives in
// the game folder, copied there. A different map of that name already in the game folder is
// backed up before it is replaced. A failure the copier did not tell goes to report; the steps
// go on.
void PrepareMapForEditor(const MapEditorFiles& files, const QString& backFolder,
                         const CopyStep& copy, const std::function<void(const QString&)>& report);

// "Save": the game folder's copy replaces the map in its own folder (a new map is created
// there) and leaves the game folder. It stays in the game folder when it could not be copied.
// False only when such a copy failed.
bool SaveEditedMap(const MapEditorFiles& files, const CopyStep& copy);

// "Do not save": the game folder's copy is deleted; the map in its own folder is untouched.
void DiscardEditedMap(const MapEditorFiles& files);

} // namespace maps
