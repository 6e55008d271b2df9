#include "core/data_folder.h"

#include "core/file_helpers.h"
#include "platform/dosfs.h"

#include <QDir>
#include <QFileInfo>

namespace core {

namespace dosfs = platform::dosfs;

const QStringList& writableDataEntries() {
    static const QStringList entries{
        QStringLiteral("DN3DGame.con"),
        QStringLiteral("DN3Ddefs.con"),
        QStringLiteral("DN3Duser.con"),
        QStringLiteral("EGame.con"),
        QStringLiteral("Euser.con"),
        QStringLiteral("EDefs.con"),
        // The note of templates made from a game, when an older program folder holds one.
        QStringLiteral("MadeTemplates.txt"),
        QStringLiteral("dat"),
        QStringLiteral("demo"),
        // The launchers: the player edits them (a joining player's IPX= line), so they live
        // where a rebuild or a reinstall leaves them.
        QStringLiteral("Pifs"),
    };
    return entries;
}

QStringList prepareDataFolder(const QString& programFolder, const QString& dataFolder) {
    if (SameFolder(programFolder, dataFolder))
        return {};
    QStringList failures;
    if (!QDir().mkpath(dataFolder))
        return {QStringLiteral("%1 could not be made").arg(QDir::toNativeSeparators(dataFolder))};
    for (const QString& name : writableDataEntries()) {
        const QString source = dosfs::join(programFolder, name);
        const QString target = dosfs::join(dataFolder, name);
        if (dosfs::exists(target) || !dosfs::exists(source))
            continue;
        QString error;
        const bool copied = dosfs::isFolder(source)
                                ? CopyFolder(dosfs::resolve(source), target, &error)
                                : dosfs::copyFile(source, target, &error);
        if (!copied)
            failures << error;
    }
    // The default session an older program folder kept is the player's: it moves.
    const QString oldDefault = dosfs::join(programFolder, QStringLiteral("Default.bvl"));
    const QString newDefault = dosfs::join(dataFolder, QStringLiteral("Default.bvl"));
    if (dosfs::isFile(oldDefault) && !dosfs::exists(newDefault)) {
        QString error;
        if (dosfs::copyFile(oldDefault, newDefault, &error))
            dosfs::removeFile(oldDefault); // a read-only program folder keeps its copy
        else
            failures << error;
    }
    return failures;
}

QString relocatedDemoPath(const QString& path, const QString& programFolder,
                          const QString& dataFolder) {
    if (path.isEmpty() || SameFolder(programFolder, dataFolder))
        return path;
    const QString demo = QDir::cleanPath(dosfs::join(programFolder, QStringLiteral("demo")));
    const QString cleaned = QDir::cleanPath(QDir::fromNativeSeparators(path));
    if (cleaned != demo && !cleaned.startsWith(demo + QLatin1Char('/')))
        return path;
    return QDir::cleanPath(dosfs::join(dataFolder, QStringLiteral("demo"))) +
           cleaned.mid(demo.size());
}

} // namespace core
