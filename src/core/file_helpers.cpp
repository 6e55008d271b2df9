/*
 * Checks, copies, deletes and creates files and folders for the rest of the core, mostly by way of
 * platform::dosfs. Failures travel as text: the plain routines hand back a reason or a list of
 * sentences, and the routines taking a Prompts show that text in a message box. Deletion is
 * layered: DeleteFolder calls DeleteMatchingFiles, which lists names and passes their paths to
 * DeleteFiles. Nothing is remembered between calls.
 */
#include "core/file_helpers.h"

#include "core/messages.h"
#include "platform/dosfs.h"
#include "platform/file_names.h"
#include "platform/prompts.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <filesystem>

namespace core {

namespace dosfs = platform::dosfs;

bool FolderExists(const QString& path) {
    return dosfs::isFolder(path);
}

// Gives two spellings of one folder the same key: the canonical path, which follows links. That
// path is empty for a folder that does not exist, so the cleaned absolute path stands in for it.
static QString folderKey(const QString& folder) {
    const QFileInfo info(dosfs::resolve(folder));
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

bool SameFolder(const QString& a, const QString& b) {
    // An empty path matches nothing, not even another empty one.
    return !a.isEmpty() && !b.isEmpty() && folderKey(a) == folderKey(b);
}

bool FileExists(const QString& path) {
    const QString p = dosfs::resolve(path);
    QFile f;
    return dosfs::isFile(p) && platform::openForReading(f, p);
}

void ReportCopyFailure(platform::Prompts& prompts, const QString& source,
                       const QString& destination, const QString& reason) {
    // Tested after the copy has failed, so a source that vanished in the meantime is also reported
    // as missing.
    if (!dosfs::isFile(source))
        prompts.message(messages::kTitleMissingFile, messages::missingFile(source));
    else
        prompts.warn(messages::kTitleCopyFailed, messages::copyFailed(source, destination, reason));
}

bool CopyFileChecked(platform::Prompts& prompts, const QString& source,
                     const QString& destination) {
    QString reason;
    if (dosfs::copyFile(source, destination, &reason))
        return true;
    ReportCopyFailure(prompts, source, destination, reason);
    return false;
}

bool CopyFolder(const QString& from, const QString& to, QString* error) {
    if (!QDir().mkpath(to)) {
        *error = QStringLiteral("%1 could not be made").arg(QDir::toNativeSeparators(to));
        return false;
    }
    // AllEntries does not cover hidden entries; without the Hidden flag they would be missing from
    // the copy, and a caller that then deletes the source would lose them.
    QDirIterator it(from, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        // The part of the path below from is rebuilt below to: from/a/b.map becomes to/a/b.map.
        const QString target = dosfs::join(to, QDir(from).relativeFilePath(source));
        if (it.fileInfo().isDir() ? !QDir().mkpath(target)
                                  : !dosfs::copyFile(source, target, error))
            return false;
    }
    return true;
}

QStringList DeleteFiles(const QStringList& paths) {
    QStringList failures;
    for (const QString& path : paths) {
        QString error;
        // A file that stays does not stop the loop; the remaining paths are still tried.
        if (!dosfs::removeFile(path, &error))
            failures << error;
    }
    return failures;
}

QStringList DeleteMatchingFiles(const QString& folder, const QString& pattern) {
    const QString dir = dosfs::resolve(folder);
    QStringList paths;
    for (const QString& name : dosfs::list(dir, pattern, dosfs::Entries::Files))
        paths << dosfs::join(dir, name);
    return DeleteFiles(paths);
}

QStringList DeleteFolder(const QString& folder) {
    const QString dir = dosfs::resolve(folder);
    if (dosfs::list(dir, QStringLiteral("*.*"), dosfs::Entries::Files).isEmpty())
        return {};
    const QStringList failures = DeleteMatchingFiles(dir, QStringLiteral("*.*"));
    if (!failures.isEmpty())
        return failures; // the folder cannot go while they stay
    // std::filesystem, unlike QDir::rmdir, says why a folder stays.
    std::error_code code;
    // Removes an empty folder only, so sub folders make it fail instead of going with their
    // contents. Passing code makes it report the failure there rather than throw.
    std::filesystem::remove(std::filesystem::path(QFile::encodeName(dir).toStdString()), code);
    if (!code)
        return {};
    return {QStringLiteral("%1 cannot be deleted: %2")
                .arg(dir, QString::fromLocal8Bit(code.message()))};
}

bool ReportDeleteFailures(platform::Prompts& prompts, const QString& title,
                          const QStringList& failures) {
    if (!failures.isEmpty())
        prompts.warn(title, failures.join(QLatin1Char('\r')) + QLatin1Char('.'));
    return failures.isEmpty();
}

bool DeleteFilesReported(platform::Prompts& prompts, const QString& title,
                         const QStringList& paths) {
    return ReportDeleteFailures(prompts, title, DeleteFiles(paths));
}

Point centeredPosition(int screenWidth, int screenHeight, int windowWidth, int windowHeight) {
    // Each half is cut by integer division on its own: a screen 1024 wide and a window 301 wide
    // give 512 - 150 = 362.
    return {screenWidth / 2 - windowWidth / 2, screenHeight / 2 - windowHeight / 2};
}

QString MakeFolderIn(const QString& parent, const QString& name) {
    // Tested before the join, since such a name would lead to parent itself, above it or further
    // down.
    if (name.contains(QLatin1Char('/')) || name == QLatin1String(".") ||
        name == QLatin1String(".."))
        return QStringLiteral("a folder name cannot be \".\" or \"..\" or hold a \"/\".");
    const QString folder = dosfs::join(parent, name);
    if (dosfs::exists(folder))
        return QStringLiteral("a file or folder of that name is already there.");
    // Makes a single level, so a missing parent fails here too.
    if (!QDir().mkdir(folder))
        return QStringLiteral("the folder %1 cannot be written to.").arg(parent);
    return {};
}

} // namespace core
