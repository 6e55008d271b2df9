#include "maps/map_editor_files.h"

#include "platform/dosfs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace maps {

namespace dosfs = platform::dosfs;

namespace {

QString folderKey(const QString& folder) {
    const QFileInfo info(dosfs::resolve(folder));
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

bool sameBytes(const QString& a, const QString& b) {
    const std::optional<QByteArray> x = dosfs::readFile(a);
    const std::optional<QByteArray> y = dosfs::readFile(b);
    return x && y && *x == *y;
}

} // namespace

bool SameFolder(const QString& a, const QString& b) {
    return !a.isEmpty() && !b.isEmpty() && folderKey(a) == folderKey(b);
}

bool KeepMapBackup(const QString& backFolder, const QString& mapFile, const CopyStep& copy,
                   QString* error) {
    const QString name = QFileInfo(mapFile).fileName();
    const QString backup = dosfs::join(backFolder, name);
    if (dosfs::isFile(backup)) {
        if (sameBytes(backup, mapFile))
            return true;
        const QString earlier = dosfs::resolve(backup);
        int n = 1;
        while (dosfs::exists(QStringLiteral("%1.%2").arg(earlier).arg(n)))
            ++n;
        const QString keep = QStringLiteral("%1.%2").arg(earlier).arg(n);
        if (!QFile::rename(earlier, keep)) {
            if (error)
                *error = QStringLiteral("the earlier backup %1 could not be renamed to %2, so "
                                        "it was left as it is.")
                             .arg(earlier, keep);
            return false;
        }
    }
    return copy(mapFile, backup);
}

QString MapEditorFiles::sourcefile() const {
    return dosfs::join(sourcepath, filename);
}
QString MapEditorFiles::destinationfile() const {
    return dosfs::join(destinationpath, filename);
}

void PrepareMapForEditor(const MapEditorFiles& files, const QString& backFolder,
                         const CopyStep& copy, const std::function<void(const QString&)>& report) {
    const QString source = files.sourcefile();
    const QString destination = files.destinationfile();
    const bool inPlace = files.inPlace();
    QString error;
    const auto keep = [&](const QString& map) {
        error.clear();
        if (!KeepMapBackup(backFolder, map, copy, &error) && !error.isEmpty())
            report(error);
    };
    // What the copy would replace in the game folder may be someone's work too.
    if (!inPlace && dosfs::isFile(source) && dosfs::isFile(destination) &&
        !sameBytes(source, destination))
        keep(destination);
    if (dosfs::isFile(source))
        keep(source);
    if (!inPlace && dosfs::isFile(source))
        copy(source, destination);
}

bool SaveEditedMap(const MapEditorFiles& files, const CopyStep& copy) {
    const QString destination = files.destinationfile();
    if (files.inPlace() || !dosfs::isFile(destination))
        return true;
    if (!copy(destination, files.sourcefile()))
        return false;
    dosfs::removeFile(destination);
    return true;
}

void DiscardEditedMap(const MapEditorFiles& files) {
    if (!files.inPlace())
        dosfs::removeFile(files.destinationfile());
}

} // namespace maps
