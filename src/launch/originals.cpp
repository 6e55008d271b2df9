/*
 * Ties each game folder to a numbered folder of copies through a note that stores the game
 * folder's path, then fills those folders and merges older ones into a new place. Keeping and
 * moving both go through originalsFolder, and its ready flag decides whether anything may be
 * written there. The link between the two folders exists only on disk, so each call reads the
 * notes afresh. A file that fails is recorded for the caller and the loop goes on with the next
 * one.
 */
#include "launch/originals.h"

#include "core/file_limits.h"
#include "launch/cleanup.h"
#include "platform/dosfs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace launch {

namespace dosfs = platform::dosfs;

namespace {

const QString kNoteName = QStringLiteral("GameFolder.txt");

QString originalsRoot(const QString& backFolder) {
    return dosfs::join(backFolder, QStringLiteral("Originals"));
}

// One spelling per folder on disk: the names as stored, links followed.
QString folderIdentity(const QString& folder) {
    const QFileInfo info(dosfs::resolve(folder));
    const QString canonical = info.canonicalFilePath();
    // canonicalFilePath() is empty for a path that does not exist, so a missing folder falls back
    // to its cleaned absolute path and can still be compared.
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

QString namedFolder(const QString& copies) {
    const auto note = dosfs::readFile(dosfs::join(copies, kNoteName));
    if (!note)
        return {};
    // Trimming removes the CR LF that originalsFolder writes after the path; with it left on, no
    // note would ever equal an identity. An unreadable note and an empty one both come out as an
    // empty string.
    return QString::fromUtf8(*note).trimmed();
}

// The size bound of an original's kind: the game's scripts, its setup files, its sounds.
qint64 sizeBound(const QString& name) {
    namespace limits = core::limits;
    if (name.endsWith(QLatin1String(".con"), Qt::CaseInsensitive))
        return limits::kConScript;
    if (name.endsWith(QLatin1String(".rts"), Qt::CaseInsensitive))
        return limits::kRtsFile;
    return limits::kGameSetupFile;
}

} // namespace

OriginalsFolder originalsFolder(const QString& backFolder, const QString& gameFolder, bool create) {
    const QString root = originalsRoot(backFolder);
    const QString identity = folderIdentity(gameFolder);
    const QStringList existing = dosfs::list(root, QStringLiteral("*"), dosfs::Entries::Folders);
    for (const QString& name : existing) {
        const QString copies = dosfs::join(root, name);
        if (namedFolder(copies) == identity)
            return {copies, true, {}};
    }
    // Takes the lowest free number: with 1 and 3 present it stops at 2. Folders are found again by
    // their note, so the number itself carries no meaning.
    int number = 1;
    while (dosfs::exists(dosfs::join(root, QString::number(number))))
        ++number;
    const QString copies = dosfs::join(root, QString::number(number));
    if (!create)
        return {copies, false, {}};
    QString error;
    // The note is written only once the folder exists, and ready needs both steps, because a
    // folder without its note could not be found again by the search above.
    const bool ready = dosfs::makeFolder(copies, &error) &&
                       dosfs::writeFile(dosfs::join(copies, kNoteName),
                                        identity.toUtf8() + QByteArray("\r\n"), &error);
    return {copies, ready, ready ? QString() : error};
}

KeptOriginals keepOriginals(const QString& backFolder, const QString& gameFolder) {
    if (!dosfs::isFolder(gameFolder))
        return {};
    const OriginalsFolder copies = originalsFolder(backFolder, gameFolder, true);
    KeptOriginals kept{copies.path, {}, {}};
    for (const QString& name : originalConfigurationNames()) {
        const QString source = dosfs::resolve(dosfs::join(gameFolder, name));
        // A file far larger than any of its kind is taken as absent, as its reads take it.
        const QFileInfo info(source);
        if (!info.isFile() || info.size() > sizeBound(name))
            continue;
        // Copies carry the name the game folder spells, which a restore gives back.
        const QString spelled = info.fileName();
        const QString copy = dosfs::join(copies.path, spelled);
        const QString existing = dosfs::resolve(copy);
        // The bytes of a kept copy are left alone, since the game folder's file may have been
        // changed by now; only the copy's name is brought to the game folder's spelling.
        if (copies.ready && dosfs::exists(existing)) {
            if (QFileInfo(existing).fileName() != spelled)
                QFile::rename(existing, copy);
            continue;
        }
        // Starting from the folder's error matters when the folder is not ready: the test below
        // then skips copyFile, and this text becomes the reason.
        QString error = copies.error;
        if (!copies.ready || !dosfs::copyFile(source, copy, &error)) {
            kept.notKept << name;
            if (kept.reason.isEmpty())
                kept.reason = error;
        }
    }
    return kept;
}

QList<core::LeftBehind>
moveKeptCopies(const QString& oldBack, const QString& newBack,
               const std::function<QString(const QString&)>& gameFolderNow) {
    QList<core::LeftBehind> stayed;
    // A target of that name with other bytes is kept, and so is the source.
    auto moveFile = [&stayed](const QString& source, const QString& target) {
        QString error;
        const bool there = dosfs::exists(target);
        // The source is deleted only when the target already holds the same bytes or the copy has
        // succeeded, so at least one copy remains at every point.
        const bool moved =
            there ? dosfs::sameContents(target, source) : dosfs::copyFile(source, target, &error);
        if (moved)
            dosfs::removeFile(source);
        else
            stayed.append(
                {source, there ? core::differentCopyThere(QFileInfo(target).path()) : error});
    };
    const QString oldRoot = originalsRoot(oldBack);
    for (const QString& name : dosfs::list(oldRoot, QStringLiteral("*"), dosfs::Entries::Folders)) {
        const QString copies = dosfs::join(oldRoot, name);
        const QString named = namedFolder(copies);
        if (named.isEmpty())
            continue; // names no game folder: never used, left where it is
        const OriginalsFolder target = originalsFolder(newBack, gameFolderNow(named), true);
        const QStringList files = dosfs::list(copies);
        for (const QString& file : files) {
            // The note stays behind because the target folder has its own, which may name a
            // different path after gameFolderNow.
            if (file.compare(kNoteName, Qt::CaseInsensitive) == 0)
                continue;
            if (target.ready)
                moveFile(dosfs::join(copies, file), dosfs::join(target.path, file));
            else
                stayed.append({dosfs::join(copies, file), target.error});
        }
        // One remaining file can only be the note: namedFolder has just read it here and the loop
        // above never moves it.
        if (dosfs::list(copies).size() == 1) { // the note alone
            dosfs::removeFile(dosfs::join(copies, kNoteName));
            QDir().rmdir(copies);
        }
    }
    // rmdir removes empty folders only, so this does nothing while any game folder's copies have
    // stayed.
    QDir().rmdir(oldRoot);
    const QStringList loose = dosfs::list(oldBack);
    QString error;
    // The game folders' copies are already dealt with here, so a failure affects the loose files
    // alone, and each of them is reported with the same error.
    if (!loose.isEmpty() && !dosfs::makeFolder(newBack, &error)) {
        for (const QString& file : loose)
            stayed.append({dosfs::join(oldBack, file), error});
        return stayed;
    }
    for (const QString& file : loose)
        moveFile(dosfs::join(oldBack, file), dosfs::join(newBack, file));
    QDir().rmdir(oldBack);
    return stayed;
}

} // namespace launch
