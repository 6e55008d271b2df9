#pragma once

#include "core/data_folder.h"

#include <QString>
#include <QStringList>
#include <functional>

// The game's own files as they were before the program first changed them, kept for each
// game folder apart: one folder inside Back per game folder, with a note naming the game
// folder it belongs to. Copies in Back itself are of unknown origin and are never used.
namespace launch {

// Where a game folder's copies live.
struct OriginalsFolder {
    QString path;       // the game folder's own folder inside Back (a new one when none is yet)
    bool ready = false; // it exists and names the game folder
    QString error;      // why it is not ready, when it was to be made
};

// The game folder's own folder of copies; with create, one is made (and named) when the
// game folder has none yet. Without create, a game folder that has none gets the path a
// new one would take, which does not exist.
OriginalsFolder originalsFolder(const QString& backFolder, const QString& gameFolder, bool create);

// What keepOriginals did.
struct KeptOriginals {
    QString folder;      // where the copies are (or were to go)
    QStringList notKept; // names present in the game folder that could not be copied
    QString reason;      // why the first of them was not kept
};

// Keeps a copy of each of originalConfigurationNames() that the game folder holds and its folder of
// copies lacks yet; a copy already kept is never replaced. Nothing for a missing game folder.
KeptOriginals keepOriginals(const QString& backFolder, const QString& gameFolder);

// Moves what an older Back folder kept into newBack: each game folder's copies join that game
// folder's own folder there (named by gameFolderNow of the folder its note names), and loose
// files (map backups) move into newBack. A file newBack holds with other bytes is never
// replaced: the older one stays where it was, and so does one that could not be copied; both
// are returned with the reason. A source that cannot be deleted (a read-only program folder)
// stays too, and is not copied again.
QList<core::LeftBehind> moveKeptCopies(const QString& oldBack, const QString& newBack,
                                       const std::function<QString(const QString&)>& gameFolderNow);

} // namespace launch
