#pragma once

#include <QByteArray>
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

std::optional<QByteArray> readFile(const QString& path, QString* error = nullptr);
// Atomic write (QSaveFile) to the existing name when one matches ignoring case. Every byte is
// checked on its way to disk: a full or refusing disk fails the write and keeps the old file.
bool writeFile(const QString& path, const QByteArray& data, QString* error = nullptr);
// Copies source over destination (an existing destination of any letter case is replaced).
bool copyFile(const QString& source, const QString& destination, QString* error = nullptr);
bool removeFile(const QString& path);
// Removes the files of folder that match pattern; returns how many went.
int removeMatching(const QString& folder, const QString& pattern);
// Makes the folder and any missing folder above it; an existing folder is no failure.
bool makeFolder(const QString& path, QString* error = nullptr);

} // namespace platform::dosfs
