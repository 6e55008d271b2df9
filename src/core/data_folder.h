#pragma once

#include "core/con_templates.h"

#include <QList>
#include <QString>
#include <QStringList>

// The program folder holds the installed data and is only read; what the program writes (the
// working CON scripts and templates, the presets, the demo folders, the default session, the
// Back folder) lives in the user's data folder, which starts as a copy of the program's data.
namespace core {

// The entries of the program folder the data folder starts from.
const QStringList& writableDataEntries();

// A file an older program folder kept that stays where it is.
struct LeftBehind {
    QString path;   // the older file
    QString reason; // why it did not move
};

// What prepareDataFolder could not do.
struct DataFolderReport {
    QString notMade;      // why the data folder itself cannot be made; nothing else is tried then
    QStringList failures; // per entry, the first of its files that could not be copied, and why
    QList<LeftBehind> leftBehind; // the older folder's own files the data folder holds otherwise
};

// Completes dataFolder from the writable entries, file by file: a file it lacks, or holds
// empty where the program's is not, is copied whole (a cut copy never takes the file's name);
// any other file is whole or the player's and stays as it is. Then moves over the default
// session an older program folder kept. Nothing when both are one folder. What the player made
// in an older program folder (its default session, templates edited by hand; bundled holds the
// templates the program ships) and the data folder holds in another copy stays and is named.
DataFolderReport prepareDataFolder(const QString& programFolder, const QString& dataFolder,
                                   const QList<Template>& bundled = bundledTemplates());

// Why an older file stays: the folder it would move into holds a different copy.
QString differentCopyThere(const QString& folder);

// A path inside the program folder's demo folder as the same path in the data folder's copy;
// any other path as it is.
QString relocatedDemoPath(const QString& path, const QString& programFolder,
                          const QString& dataFolder);

} // namespace core
