/*
 * Moves a file with its companions from one folder to another, by copying files and then deleting
 * their sources. MoveFileFamily first gathers the names, then settles every conflict in the
 * target, and only then starts copying, so a refusal comes before any change. Files go one by one
 * in list order, and the optional folder goes last through moveFolder. The first failure ends the
 * run and is described in the returned MoveOutcome.
 */
#include "core/file_move.h"

#include "core/file_helpers.h"
#include "platform/dosfs.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <filesystem>

namespace core {

namespace dosfs = platform::dosfs;

namespace {

// Moves a folder with everything in it; a folder of that name at the target takes its entries.
bool moveFolder(const QString& from, const QString& to, QString* error) {
    // A rename does the whole move in one step when the target name is free. Where it fails, as it
    // can between drives, the copy below takes over.
    if (!QFileInfo::exists(to) && QDir().rename(from, to))
        return true;
    if (QFileInfo::exists(to) && !QFileInfo(to).isDir()) {
        *error = QStringLiteral("%1 is a file, in the way of the folder").arg(to);
        return false;
    }
    // The source is deleted only after the whole copy succeeded, so a copy that stops halfway
    // leaves it complete.
    if (!CopyFolder(from, to, error))
        return false;
    // std::filesystem, unlike QDir::removeRecursively, says why something stays.
    std::error_code code;
    std::filesystem::remove_all(std::filesystem::path(QFile::encodeName(from).toStdString()), code);
    if (!code)
        return true;
    *error = QStringLiteral("%1 was copied, but could not be deleted: %2")
                 .arg(from, QString::fromLocal8Bit(code.message()));
    return false;
}

} // namespace

MoveOutcome MoveFileFamily(const QString& fromFolder, const QString& toFolder,
                           const QString& fileName, const QStringList& alsoMove,
                           const QString& alsoMoveFolder,
                           const std::function<bool(const QString&)>& mayReplace) {
    if (fileName.size() < 3 || SameFolder(fromFolder, toFolder))
        return {};
    // The last three characters are cut as the extension: E1L1.MAP gives the pattern E1L1.*, which
    // also finds E1L1.MID.
    const QString pattern = fileName.left(fileName.size() - 3) + QLatin1Char('*');
    QStringList names = dosfs::list(fromFolder, pattern, dosfs::Entries::FilesAndFolders);
    // This folder is moved separately at the end. Left among the names, it would fail the isFile
    // test in the copy loop and end the move there.
    names.removeIf([&alsoMoveFolder](const QString& n) {
        return !alsoMoveFolder.isEmpty() && n.compare(alsoMoveFolder, Qt::CaseInsensitive) == 0;
    });
    for (const QString& extra : alsoMove) {
        // Comparing the name as found on disk keeps a file the pattern already matched from being
        // listed twice; the second entry would find its source gone and end the move.
        const QString actual = QFileInfo(dosfs::resolve(dosfs::join(fromFolder, extra))).fileName();
        if (dosfs::isFile(dosfs::join(fromFolder, extra)) && !names.contains(actual))
            names << actual;
    }
    const QString folder = dosfs::join(fromFolder, alsoMoveFolder);
    const bool withFolder = !alsoMoveFolder.isEmpty() && dosfs::isFolder(folder);
    const QString folderName = QFileInfo(dosfs::resolve(folder)).fileName();
    MoveOutcome outcome;
    // Every file the move would put over a file already in the target, the folder's included.
    QStringList relativePaths = names;
    if (withFolder) {
        QDirIterator it(dosfs::resolve(folder), QDir::Files | QDir::Hidden,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            relativePaths << QDir(dosfs::resolve(fromFolder)).relativeFilePath(it.next());
    }
    for (const QString& name : relativePaths) {
        const QString target = dosfs::resolve(dosfs::join(toFolder, name));
        // The tests run from left to right, so mayReplace is asked only about a target file whose
        // source is also a file and has different contents.
        if (dosfs::isFile(target) && dosfs::isFile(dosfs::join(fromFolder, name)) &&
            !dosfs::sameContents(target, dosfs::join(fromFolder, name)) && !mayReplace(target)) {
            // Nothing has been copied yet, so the whole list is reported as not moved.
            outcome.notMoved = names;
            if (withFolder)
                outcome.notMoved << folderName;
            outcome.reason = QStringLiteral("%1 holds a different file of that name").arg(target);
            return outcome;
        }
    }
    for (qsizetype i = 0; i < names.size(); ++i) {
        const QString source = dosfs::join(fromFolder, names[i]);
        if (!dosfs::isFile(source)) {
            outcome.reason = QStringLiteral("%1 is not a file").arg(source);
        } else if (dosfs::copyFile(source, dosfs::join(toFolder, names[i]), &outcome.reason)) {
            QString error;
            if (dosfs::removeFile(source, &error))
                continue;
            // Both folders hold the file now; it counts as not moved because its source is still
            // there.
            outcome.reason = QStringLiteral("it was copied, but %1").arg(error);
        }
        // Keeps the failed name first, followed by those not yet tried: a failure at i = 2 of five
        // names returns the last three.
        outcome.notMoved = names.mid(i);
        if (withFolder)
            outcome.notMoved << folderName;
        return outcome;
    }
    if (withFolder &&
        !moveFolder(dosfs::resolve(folder), dosfs::resolve(dosfs::join(toFolder, folderName)),
                    &outcome.reason))
        outcome.notMoved << folderName;
    return outcome;
}

} // namespace core
