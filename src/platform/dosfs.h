#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// File names of DOS game folders and the other user folders: every name is found
// ignoring letter case, so writing DUKE3D.CFG replaces an existing duke3d.cfg and
// *.MID matches song.mid.
namespace platform::dosfs {

enum class Entries { Files, Folders, FilesAndFolders };

// folder + "/" + name, without doubling a separator.
QString join(const QString& folder, const QString& name);

// The path with every existing component replaced by its actual spelling on disk;
// components from the first one that does not exist on are kept as given.
QString resolve(const QString& path);

bool exists(const QString& path);
bool isFile(const QString& path);
bool isFolder(const QString& path);

// DOS wildcards, ignoring case: '*' any run, '?' any one character;
// "*.*" matches every name, also names without a dot.
bool matches(const QString& name, const QString& pattern);

// Names (not paths) in folder that match pattern, sorted ignoring case.
// An unreadable or missing folder lists nothing.
QStringList list(const QString& folder, const QString& pattern = QStringLiteral("*"),
                 Entries entries = Entries::Files);

// One entry of a folder read in one pass, its kind seen through links. An entry that is
// neither (a broken link, a device) lists as a file and as a folder alike.
struct FolderEntry {
    QString name;
    bool isFolder = false;
    bool isFile = false;
};
// Every entry of an existing folder (its own spelling), "." and ".." left out; nothing when it
// cannot be read. Names only: no file details are fetched for entries whose kind the folder
// already tells.
QList<FolderEntry> readFolder(const QString& folder);
// How often a folder's entries were listed, by readFolder or by a name looked up ignoring case:
// what a large folder costs is counted in these.
quint64 folderListingCount();
// The names of entries of that kind matching any of the patterns, sorted ignoring case.
QStringList select(const QList<FolderEntry>& entries, const QStringList& patterns, Entries kind);
// The other entries of folder whose names differ from name only in letter case. DOS sees one
// name for them all and opens whichever its folder lists first.
QStringList caseTwins(const QString& folder, const QString& name);
// Every set of entries of folder whose names differ only in letter case, sorted ignoring case.
QList<QStringList> caseTwinSets(const QString& folder);
// Sorts names ignoring case, names that differ only in case in a fixed order.
void sortIgnoringCase(QStringList& names);

// With maxBytes (0 or more), a larger file is refused before it is read; the error names its
// size and the bound.
std::optional<QByteArray> readFile(const QString& path, QString* error = nullptr,
                                   qint64 maxBytes = -1);
// Atomic write (QSaveFile) to the existing name when one matches ignoring case. Every byte is
// checked on its way to disk: a full or refusing disk fails the write and keeps the old file.
bool writeFile(const QString& path, const QByteArray& data, QString* error = nullptr);
// Copies source over destination (an existing destination of any letter case is replaced).
bool copyFile(const QString& source, const QString& destination, QString* error = nullptr);
// A file that cannot be deleted, or is not there, says why in error.
bool removeFile(const QString& path, QString* error = nullptr);
// The SHA-1 of the file's bytes in hexadecimal, read in pieces; nullopt, with the reason, when
// the file cannot be read.
std::optional<QByteArray> fileSha1(const QString& path, QString* error = nullptr);
// True when both files can be read and hold the same bytes.
bool sameContents(const QString& a, const QString& b);
// Makes the folder and any missing folder above it; an existing folder is no failure.
bool makeFolder(const QString& path, QString* error = nullptr);

} // namespace platform::dosfs
