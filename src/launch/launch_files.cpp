#include "launch/launch_files.h"

#include "launch/originals.h"
#include "platform/dosfs.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QList>

namespace launch {

namespace dosfs = platform::dosfs;

namespace {

const QString kRecordName = QStringLiteral("Installed.txt");

struct Entry {
    QString name;      // as spelled in the game folder
    bool kept = false; // the game folder's own file of that name waits in the record folder
    QByteArray hash;   // of what the launch put there
};

QByteArray hashOf(const QByteArray& data) {
    return QCryptographicHash::hash(data, QCryptographicHash::Sha1).toHex();
}

QByteArray fileHash(const QString& path) {
    const auto data = dosfs::readFile(path);
    return data ? hashOf(*data) : QByteArray();
}

QList<Entry> readRecord(const QString& recordFolder) {
    QList<Entry> entries;
    const auto text = dosfs::readFile(dosfs::join(recordFolder, kRecordName));
    if (!text)
        return entries;
    for (const QByteArray& line : text->split('\n')) {
        const QList<QByteArray> fields = line.trimmed().split('\t');
        if (fields.size() == 3 && !fields[0].isEmpty())
            entries.append({QString::fromUtf8(fields[0]), fields[1] == "1", fields[2]});
    }
    return entries;
}

bool writeRecord(const QString& recordFolder, const QList<Entry>& entries, QString* error) {
    const QString path = dosfs::join(recordFolder, kRecordName);
    if (entries.isEmpty())
        return !dosfs::exists(path) || dosfs::removeFile(path);
    QByteArray text;
    for (const Entry& e : entries)
        text += e.name.toUtf8() + '\t' + (e.kept ? "1" : "0") + '\t' + e.hash + "\r\n";
    return dosfs::makeFolder(recordFolder) && dosfs::writeFile(path, text, error);
}

qsizetype find(const QList<Entry>& entries, const QString& name) {
    for (qsizetype i = 0; i < entries.size(); ++i)
        if (entries[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

bool matchesAny(const QString& name, const QStringList& patterns) {
    if (patterns.isEmpty())
        return true;
    for (const QString& pattern : patterns)
        if (dosfs::matches(name, pattern))
            return true;
    return false;
}

// The name as the folder spells it, or as given when there is no such file.
QString spelledName(const QString& folder, const QString& name) {
    const QString resolved = dosfs::resolve(dosfs::join(folder, name));
    return dosfs::exists(resolved) ? QFileInfo(resolved).fileName() : name;
}

} // namespace

bool isForOneGame(const QString& name) {
    return dosfs::matches(name, kMusicFiles) || dosfs::matches(name, kTileFiles);
}

LaunchFiles::LaunchFiles(QString gameFolder, QString recordFolder)
    : m_gameFolder(std::move(gameFolder)), m_recordFolder(std::move(recordFolder)) {}

bool LaunchFiles::copy(const QString& source, const QString& destination,
                       const CopyFailureReport& report) const {
    const QFileInfo target(destination);
    if (!isForOneGame(target.fileName()) || QDir::cleanPath(dosfs::resolve(target.path())) !=
                                                QDir::cleanPath(dosfs::resolve(m_gameFolder)))
        return copyReported(source, destination, report);

    const auto fail = [&](const QString& reason) {
        if (report)
            report({source, destination, reason});
        return false;
    };
    QString error;
    const auto data = dosfs::readFile(source, &error);
    if (!data)
        return fail(error);
    QList<Entry> entries = readRecord(m_recordFolder);
    const QString name = spelledName(m_gameFolder, target.fileName());
    const QString path = dosfs::join(m_gameFolder, name);
    qsizetype at = find(entries, name);
    if (at < 0) {
        // The game folder's own file of this name: kept before anything replaces it.
        const bool own = dosfs::isFile(path);
        if (own && !(dosfs::makeFolder(m_recordFolder) &&
                     dosfs::copyFile(path, dosfs::join(m_recordFolder, name), &error)))
            return fail(QStringLiteral("the game folder's own %1 could not be kept in %2 (%3), "
                                       "so it was not replaced")
                            .arg(name, m_recordFolder, error));
        entries.append({name, own, {}});
        at = entries.size() - 1;
    }
    // Recorded before the copy, so a crash in between leaves nothing unrecorded.
    entries[at].hash = hashOf(*data);
    if (!writeRecord(m_recordFolder, entries, &error))
        return fail(QStringLiteral("the record of files installed for this game could not be "
                                   "written (%1), so nothing was copied")
                        .arg(error));
    if (!dosfs::copyFile(source, path, &error))
        return fail(error);
    return true;
}

QStringList LaunchFiles::undo(const QStringList& patterns) const {
    QStringList problems;
    const QList<Entry> entries = readRecord(m_recordFolder);
    QList<Entry> remaining;
    for (const Entry& e : entries) {
        if (!matchesAny(e.name, patterns)) {
            remaining << e;
            continue;
        }
        const QString path = dosfs::join(m_gameFolder, e.name);
        const QString keptCopy = dosfs::join(m_recordFolder, e.name);
        const bool present = dosfs::isFile(path);
        // A file changed since the launch is not the launch's any more: it stays, and so does
        // the kept copy, in the record folder.
        if (present && fileHash(path) != e.hash)
            continue;
        if (present && !dosfs::removeFile(path)) {
            problems << QStringLiteral("%1 could not be deleted.").arg(path);
            remaining << e;
            continue;
        }
        if (!e.kept)
            continue;
        QString error;
        if (!dosfs::copyFile(keptCopy, path, &error)) {
            problems << QStringLiteral("%1 could not be put back from %2: %3")
                            .arg(path, m_recordFolder, error);
            remaining << e;
            continue;
        }
        dosfs::removeFile(keptCopy);
    }
    if (remaining.size() != entries.size()) {
        QString error;
        if (!writeRecord(m_recordFolder, remaining, &error))
            problems << error;
    }
    return problems;
}

LaunchFiles launchFilesFor(const QString& backFolder, const QString& gameFolder, bool create) {
    return {gameFolder, dosfs::join(originalsFolder(backFolder, gameFolder, create).path,
                                    QStringLiteral("Launch"))};
}

QStringList LaunchFiles::installed() const {
    QStringList names;
    for (const Entry& e : readRecord(m_recordFolder))
        names << e.name;
    return names;
}

} // namespace launch
