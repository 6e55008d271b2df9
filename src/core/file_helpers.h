#pragma once

#include <QString>
#include <QStringList>

namespace platform {
class Prompts;
}

// Small file routines shared by every subsystem. Names are found ignoring case.
namespace core {

// True when the folder exists.
bool FolderExists(const QString& path);
// True when both paths lead to the same folder, however their letters are cased or links
// lead there.
bool SameFolder(const QString& a, const QString& b);
// True when the file exists and can be opened for reading (a folder is not a file).
bool FileExists(const QString& path);
// Tells the user why a copy failed: the "Missing File" box naming source when source is not
// there, otherwise a box naming both files and the reason the destination was not written.
void ReportCopyFailure(platform::Prompts& prompts, const QString& source,
                       const QString& destination, const QString& reason);
// Copies source over destination; a failure is reported by ReportCopyFailure.
// Returns whether the copy was made; the box has told the user, so most callers go on.
bool CopyFileChecked(platform::Prompts& prompts, const QString& source, const QString& destination);
// Deletes the files; returns one sentence for each that stayed, naming it and the reason.
// Copies a folder with everything in it, empty folders too, into to (made when missing; a
// folder already there takes the entries). False with the reason on the first failure.
bool CopyFolder(const QString& from, const QString& to, QString* error);

QStringList DeleteFiles(const QStringList& paths);
// Deletes the files of folder matching the wildcard pattern (ignoring case); returns those that
// stayed, as DeleteFiles does. A missing folder or no match deletes nothing and is no failure.
QStringList DeleteMatchingFiles(const QString& folder, const QString& pattern);
// Deletes the files of folder and then the folder; a folder without files is left alone.
// Returns what stayed, as DeleteFiles does: each file, or else the folder itself (it still
// holds sub folders, no rights).
QStringList DeleteFolder(const QString& folder);
// Names every delete that failed (sentences from the routines above) in one box under title;
// no box when there are none. True when there are none.
bool ReportDeleteFailures(platform::Prompts& prompts, const QString& title,
                          const QStringList& failures);
// DeleteFiles, its failures shown by ReportDeleteFailures. True when every file went.
bool DeleteFilesReported(platform::Prompts& prompts, const QString& title,
                         const QStringList& paths);

// Makes the folder name inside parent. Empty when it was made, else the reason it was not: a
// name that is not a single folder name, an entry of that name already there, no rights.
QString MakeFolderIn(const QString& parent, const QString& name);

// Top-left corner that centres a window of the given size on a screen (may be negative).
struct Point {
    int x;
    int y;
};
Point centeredPosition(int screenWidth, int screenHeight, int windowWidth, int windowHeight);

} // namespace core
