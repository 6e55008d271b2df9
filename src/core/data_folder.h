#pragma once

#include <QString>
#include <QStringList>

// The program folder holds the installed data and is only read; what the program writes (the
// working CON scripts and templates, the presets, the demo folders, the default session, the
// Back folder) lives in the user's data folder, which starts as a copy of the program's data.
namespace core {

// The entries of the program folder the data folder starts from.
const QStringList& writableDataEntries();

// Copies into dataFolder each writable entry it lacks, and moves over the default session an
// older program folder kept. An entry already there is the player's and stays as it is.
// Returns one line per entry that could not be made ready. Nothing when both are one folder.
QStringList prepareDataFolder(const QString& programFolder, const QString& dataFolder);

// A path inside the program folder's demo folder as the same path in the data folder's copy;
// any other path as it is.
QString relocatedDemoPath(const QString& path, const QString& programFolder,
                          const QString& dataFolder);

} // namespace core
