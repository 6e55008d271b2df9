#include "core/file_helpers.h"

#include "core/messages.h"
#include "platform/dosfs.h"
#include "platform/prompts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace core {

namespace dosfs = platform::dosfs;

bool FolderExists(const QString& path) { return dosfs::isFolder(path); }

static QString folderKey(const QString& folder)
{
    const QFileInfo info(dosfs::resolve(folder));
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

bool SameFolder(const QString& a, const QString& b)
{
    return !a.isEmpty() && !b.isEmpty() && folderKey(a) == folderKey(b);
}

bool FileExists(const QString& path)
{
    const QString p = dosfs::resolve(path);
    if (!QFileInfo(p).isFile())
        return false;
    QFile f(p);
    return f.open(QIODevice::ReadOnly);
}

void ReportCopyFailure(platform::Prompts& prompts, const QString& source,
                       const QString& destination, const QString& reason)
{
    if (!dosfs::isFile(source))
        prompts.message(messages::kTitleMissingFile, messages::missingFile(source));
    else
        prompts.warn(messages::kTitleCopyFailed, messages::copyFailed(source, destination, reason));
}

bool CopyFileChecked(platform::Prompts& prompts, const QString& source, const QString& destination)
{
    QString reason;
    if (dosfs::copyFile(source, destination, &reason))
        return true;
    ReportCopyFailure(prompts, source, destination, reason);
    return false;
}

bool TryCopyFile(platform::Prompts& prompts, const QString& source, const QString& destination)
{
    return CopyFileChecked(prompts, source, destination);
}

void CopyMatchingFiles(platform::Prompts& prompts, const QString& sourceFolder,
                       const QString& targetFolder, const QString& pattern)
{
    if (!FolderExists(sourceFolder) || !FolderExists(targetFolder))
        return;
    const QString src = dosfs::resolve(sourceFolder);
    const QString dst = dosfs::resolve(targetFolder);
    for (const QString& entry : dosfs::list(src, pattern, dosfs::Entries::FilesAndFolders))
        CopyFileChecked(prompts, dosfs::join(src, entry), dosfs::join(dst, entry));
}

bool DeleteFilesReported(platform::Prompts& prompts, const QString& title,
                         const QStringList& paths) {
    QStringList failures;
    for (const QString& path : paths) {
        QString error;
        if (!dosfs::removeFile(path, &error))
            failures << error;
    }
    if (!failures.isEmpty())
        prompts.warn(title, failures.join(QLatin1Char('\r')) + QLatin1Char('.'));
    return failures.isEmpty();
}

void DeleteFileQuiet(const QString& path)
{
    const QString p = QDir::fromNativeSeparators(path);
    const int slash = p.lastIndexOf(QLatin1Char('/'));
    const QString folder = slash < 0 ? QStringLiteral(".") : (slash == 0 ? QStringLiteral("/") : p.left(slash));
    const QString pattern = p.mid(slash + 1);
    if (pattern.contains(QLatin1Char('*')) || pattern.contains(QLatin1Char('?')))
        dosfs::removeMatching(folder, pattern);
    else
        dosfs::removeFile(p);
}

bool DeleteFolder(const QString& folder)
{
    const QString dir = dosfs::resolve(folder);
    if (dosfs::list(dir, QStringLiteral("*.*"), dosfs::Entries::Files).isEmpty())
        return true;
    dosfs::removeMatching(dir, QStringLiteral("*.*"));
    return QDir().rmdir(dir);
}

Point centeredPosition(int screenWidth, int screenHeight, int windowWidth, int windowHeight)
{
    return {screenWidth / 2 - windowWidth / 2, screenHeight / 2 - windowHeight / 2};
}

QString MakeFolderIn(const QString& parent, const QString& name)
{
    if (name.contains(QLatin1Char('/')) || name == QLatin1String(".") || name == QLatin1String(".."))
        return QStringLiteral("a folder name cannot be \".\" or \"..\" or hold a \"/\".");
    const QString folder = dosfs::join(parent, name);
    if (dosfs::exists(folder))
        return QStringLiteral("a file or folder of that name is already there.");
    if (!QDir().mkdir(folder))
        return QStringLiteral("the folder %1 cannot be written to.").arg(parent);
    return {};
}

} // namespace core
