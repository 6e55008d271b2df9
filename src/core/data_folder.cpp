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

namespace {

bool completeFile(const QFileInfo& source, const QString& target, QString* error) {
    // Only a file a copy never finished is copied: one that is there and not empty is whole,
    // or the player's.
    QFileInfo there(target);
    if (!there.exists())
        there = QFileInfo(dosfs::resolve(target)); // the player's spelling of the name
    if (there.exists() && (!there.isFile() || there.size() > 0 || source.size() == 0))
        return true;
    return dosfs::copyFile(source.filePath(), target, error);
}

// Every file and folder of source that target lacks; false at the first failure.
bool completeFolder(const QString& source, const QString& target, QString* error) {
    if (!dosfs::makeFolder(target, error))
        return false;
    const QString folder = dosfs::resolve(target);
    const QFileInfoList entries =
        QDir(source).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        const QString to = dosfs::join(folder, entry.fileName());
        if (!(entry.isDir() ? completeFolder(entry.filePath(), to, error)
                            : completeFile(entry, to, error)))
            return false;
    }
    return true;
}

// Why folder cannot be made: a file standing where it or a folder above it should be, else
// what the system said.
QString whyNotMade(const QString& folder, const QString& systemReason) {
    for (QString path = QDir::cleanPath(folder); !path.isEmpty() && path != QLatin1String("/");
         path = QFileInfo(path).path()) {
        const QFileInfo info(path);
        if (info.exists() && !info.isDir())
            return QStringLiteral("%1 cannot be made: %2 is a file, not a folder")
                .arg(QDir::toNativeSeparators(folder), QDir::toNativeSeparators(path));
        if (info.exists() || path == QLatin1String("."))
            break;
    }
    return systemReason;
}

} // namespace

QString differentCopyThere(const QString& folder) {
    return QStringLiteral("a different copy is already in %1")
        .arg(QDir::toNativeSeparators(folder));
}

DataFolderReport prepareDataFolder(const QString& programFolder, const QString& dataFolder,
                                   const QList<Template>& bundled) {
    DataFolderReport report;
    if (SameFolder(programFolder, dataFolder))
        return report;
    QString systemReason;
    if (!dosfs::makeFolder(dataFolder, &systemReason)) {
        report.notMade = whyNotMade(dataFolder, systemReason);
        return report;
    }
    for (const QString& name : writableDataEntries()) {
        const QFileInfo source(dosfs::join(programFolder, name));
        const QString target = dosfs::join(dataFolder, name);
        QString error;
        const bool complete = source.isDir()    ? completeFolder(source.filePath(), target, &error)
                              : source.isFile() ? completeFile(source, target, &error)
                                                : true;
        if (!complete)
            report.failures << error;
    }
    // The default session an older program folder kept is the player's: it moves.
    const QString oldDefault = dosfs::join(programFolder, QStringLiteral("Default.bvl"));
    const QString newDefault = dosfs::join(dataFolder, QStringLiteral("Default.bvl"));
    if (dosfs::isFile(oldDefault)) {
        QString error;
        const bool there = dosfs::exists(newDefault);
        if (there ? dosfs::sameContents(oldDefault, newDefault)
                  : dosfs::copyFile(oldDefault, newDefault, &error))
            dosfs::removeFile(oldDefault); // a read-only program folder keeps its copy
        else if (there)
            report.leftBehind.append({oldDefault, differentCopyThere(dataFolder)});
        else
            report.failures << error;
    }
    // A template edited by hand in an older program folder is the player's too; the data
    // folder's copy came first, so the older one is only named.
    for (const Template& t : bundled) {
        const QString older = dosfs::join(programFolder, t.name);
        const QString ours = dosfs::join(dataFolder, t.name);
        if (templateEditedByHand(programFolder, t) && dosfs::isFile(ours) &&
            !dosfs::sameContents(older, ours))
            report.leftBehind.append({older, differentCopyThere(dataFolder)});
    }
    return report;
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
