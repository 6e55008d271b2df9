/*
 * Moves a map between its own folder and the game folder around an editing session, keeping
 * backups in a third folder. PrepareMapForEditor runs before the editor; afterwards either
 * SaveEditedMap or DiscardEditedMap ends the round. Copying goes through the caller's CopyStep,
 * and a map that already lives in the game folder is never copied onto itself or deleted.
 */
#include "maps/map_editor_files.h"

#include "platform/dosfs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace maps {

namespace dosfs = platform::dosfs;

QString ExtraMapCopyPath(const QString& backFolder, const QString& mapName,
                         const QString& mapFile) {
    const QString backup = dosfs::join(backFolder, mapName);
    // Stops at the first number that is free or already holds these bytes. If NAME.MAP.1 differs
    // and NAME.MAP.2 is identical, the result is .2, and nothing new is needed.
    for (int n = 1;; ++n) {
        const QString numbered = QStringLiteral("%1.%2").arg(backup).arg(n);
        if (!dosfs::exists(numbered) || dosfs::sameContents(numbered, mapFile))
            return numbered;
    }
}

bool KeepExtraMapCopy(const QString& backFolder, const QString& mapName, const QString& mapFile,
                      const CopyStep& copy) {
    const QString numbered = ExtraMapCopyPath(backFolder, mapName, mapFile);
    // An existing file at this path can only be an identical copy, so it counts as success.
    return dosfs::exists(numbered) || copy(mapFile, numbered);
}

QString MapEditorFiles::sourcefile() const {
    return dosfs::join(sourcepath, filename);
}
QString MapEditorFiles::destinationfile() const {
    return dosfs::join(destinationpath, filename);
}

void PrepareMapForEditor(const MapEditorFiles& files, const QString& backFolder,
                         const CopyStep& copy) {
    const QString source = files.sourcefile();
    const QString destination = files.destinationfile();
    const bool inPlace = files.inPlace();
    // What the copy would replace in the game folder may be someone's work too.
    if (GameFolderMapDiffers(files))
        KeepExtraMapCopy(backFolder, files.filename, destination, copy);
    const QString backup = dosfs::join(backFolder, files.filename);
    // A new map has no source file yet, so there is nothing to back up.
    if (dosfs::isFile(source)) {
        if (!dosfs::isFile(backup))
            copy(source, backup);
        else if (!dosfs::sameContents(backup, source))
            KeepExtraMapCopy(backFolder, files.filename, source, copy);
    }
    if (!inPlace && dosfs::isFile(source))
        copy(source, destination);
}

bool GameFolderMapDiffers(const MapEditorFiles& files) {
    const QString source = files.sourcefile();
    const QString destination = files.destinationfile();
    return !files.inPlace() && dosfs::isFile(source) && dosfs::isFile(destination) &&
           !dosfs::sameContents(source, destination);
}

bool SaveEditedMap(const MapEditorFiles& files, const CopyStep& copy, QString* deleteError) {
    const QString destination = files.destinationfile();
    if (files.inPlace() || !dosfs::isFile(destination))
        return true;
    // Copying precedes removal, so a failed copy leaves the edited map where it is.
    if (!copy(destination, files.sourcefile()))
        return false;
    dosfs::removeFile(destination, deleteError);
    return true;
}

bool DiscardEditedMap(const MapEditorFiles& files, QString* error) {
    const QString destination = files.destinationfile();
    // The inPlace test protects the map itself: there the destination is the user's only working
    // file. A copy that is already gone counts as discarded.
    return files.inPlace() || !dosfs::exists(destination) || dosfs::removeFile(destination, error);
}

} // namespace maps
