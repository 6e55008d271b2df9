#include "core/file_move.h"

#include "platform/dosfs.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

namespace core {

namespace dosfs = platform::dosfs;

namespace {

QString sameFolderKey(const QString& folder) {
    const QString resolved = dosfs::resolve(folder);
    const QString c = QFileInfo(resolved).canonicalFilePath();
    return c.isEmpty() ? QDir::cleanPath(QFileInfo(resolved).absoluteFilePath()) : c;
}

// Moves a folder with everything in it; a folder of that name at the target takes its entries.
bool moveFolder(const QString& from, const QString& to) {
    if (!QFileInfo::exists(to) && QDir().rename(from, to))
        return true;
    if (!QDir().mkpath(to))
        return false;
    QDirIterator it(from, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString target = dosfs::join(to, QDir(from).relativeFilePath(source));
        if (it.fileInfo().isDir() ? !QDir().mkpath(target) : !dosfs::copyFile(source, target))
            return false;
    }
    return QDir(from).removeRecursively();
}

} // namespace

void MoveFileFamily(const QString& fromFolder, const QString& toFolder, const QString& fileName,
                    const QStringList& alsoMove, const QString& alsoMoveFolder) {
    if (fileName.size() < 3 || sameFolderKey(fromFolder) == sameFolderKey(toFolder))
        return;
    const QString pattern = fileName.left(fileName.size() - 3) + QLatin1Char('*');
    QStringList names = dosfs::list(fromFolder, pattern, dosfs::Entries::FilesAndFolders);
    names.removeIf([&alsoMoveFolder](const QString& n) {
        return !alsoMoveFolder.isEmpty() && n.compare(alsoMoveFolder, Qt::CaseInsensitive) == 0;
    });
    for (const QString& extra : alsoMove) {
        const QString actual = QFileInfo(dosfs::resolve(dosfs::join(fromFolder, extra))).fileName();
        if (dosfs::isFile(dosfs::join(fromFolder, extra)) && !names.contains(actual))
            names << actual;
    }
    for (const QString& name : names) {
        const QString source = dosfs::join(fromFolder, name);
        if (!dosfs::isFile(source) || !dosfs::copyFile(source, dosfs::join(toFolder, name)) ||
            !dosfs::removeFile(source))
            return;
    }
    const QString folder = dosfs::join(fromFolder, alsoMoveFolder);
    if (!alsoMoveFolder.isEmpty() && dosfs::isFolder(folder))
        moveFolder(
            dosfs::resolve(folder),
            dosfs::join(dosfs::resolve(toFolder), QFileInfo(dosfs::resolve(folder)).fileName()));
}

} // namespace core
