/*
 * Keeps a record of what a launch changes in the game folder, so that the changes can be undone
 * later. Before a name is first touched, the folder's own file is copied to the record folder;
 * then the record gets the name, whether a file was kept, and a hash of the new content, and only
 * then does the game folder change. Undoing compares that hash with the file found there, which
 * tells a launch's file from one changed since. The object holds only two paths: every operation
 * reads the record from disk again.
 */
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

// One line of the record. The hash decides whether undo may touch the file, and kept decides
// whether there is anything to put back.
struct Entry {
    QString name;      // as spelled in the game folder
    bool kept = false; // the game folder's own file of that name waits in the record folder
    QByteArray hash;   // of what the launch put there
};

// Hex text holds no tab or line break, so it fits into a record line as a field.
QByteArray hashOf(const QByteArray& data) {
    return QCryptographicHash::hash(data, QCryptographicHash::Sha1).toHex();
}

// What a launch that took a file out put there.
const QByteArray kNothing = QByteArrayLiteral("-");

QByteArray fileHash(const QString& path) {
    // The mark for an absent file cannot equal a hex hash, so "no file" and "some file" never
    // compare equal.
    if (!dosfs::exists(path))
        return kNothing;
    return dosfs::fileSha1(path).value_or(QByteArray());
}

QList<Entry> readRecord(const QString& recordFolder) {
    QList<Entry> entries;
    const auto text = dosfs::readFile(dosfs::join(recordFolder, kRecordName));
    if (!text)
        return entries;
    for (const QByteArray& line : text->split('\n')) {
        const QList<QByteArray> fields = line.trimmed().split('\t');
        // Passes over whatever does not split into three fields, such as the empty piece after the
        // last line break. The trimming above takes off the carriage return that writeRecord adds.
        if (fields.size() == 3 && !fields[0].isEmpty())
            entries.append({QString::fromUtf8(fields[0]), fields[1] == "1", fields[2]});
    }
    return entries;
}

bool writeRecord(const QString& recordFolder, const QList<Entry>& entries, QString* error) {
    const QString path = dosfs::join(recordFolder, kRecordName);
    // An empty record is stored as no file at all, and readRecord gives an empty list for a
    // missing one. Having nothing to delete counts as success.
    if (entries.isEmpty())
        return !dosfs::exists(path) || dosfs::removeFile(path, error);
    QByteArray text;
    for (const Entry& e : entries)
        text += e.name.toUtf8() + '\t' + (e.kept ? "1" : "0") + '\t' + e.hash + "\r\n";
    if (!dosfs::makeFolder(recordFolder)) {
        if (error)
            *error = QStringLiteral("the folder %1 could not be made").arg(recordFolder);
        return false;
    }
    return dosfs::writeFile(path, text, error);
}

qsizetype find(const QList<Entry>& entries, const QString& name) {
    // Ignores letter case, so "DEMO1.DMO" and "demo1.dmo" share one entry and a second one cannot
    // displace the kept original.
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

bool inFolder(const QString& folder, const QFileInfo& file) {
    // Both sides are resolved and cleaned first, so a different spelling of the same folder still
    // counts as inside it.
    return QDir::cleanPath(dosfs::resolve(file.path())) == QDir::cleanPath(dosfs::resolve(folder));
}

// The entry of name, made when there is none: the game folder's own file of that name is kept
// first in the record folder. -1 with error when it cannot be kept.
qsizetype entryFor(QList<Entry>& entries, const QString& gameFolder, const QString& recordFolder,
                   const QString& name, QString* error) {
    const qsizetype at = find(entries, name);
    // A name already recorded is not kept again: by now the game folder may hold a launch's file,
    // and copying that would overwrite the original in the record folder.
    if (at >= 0)
        return at;
    const QString path = dosfs::join(gameFolder, name);
    const bool own = dosfs::isFile(path);
    QString reason;
    if (own && !(dosfs::makeFolder(recordFolder) &&
                 dosfs::copyFile(path, dosfs::join(recordFolder, name), &reason))) {
        *error = QStringLiteral("the game folder's own %1 could not be kept in %2 (%3), so it was "
                                "not replaced")
                     .arg(name, recordFolder, reason);
        return -1;
    }
    // The hash stays empty here; the caller sets it before writing the record.
    entries.append({name, own, {}});
    return entries.size() - 1;
}

// Takes the entry's file out of the game folder and puts back the file it displaced. False when
// that failed (said in problems): the entry stays recorded.
bool putBack(const Entry& e, const QString& gameFolder, const QString& recordFolder,
             QStringList& problems) {
    const QString path = dosfs::join(gameFolder, e.name);
    QString error;
    // A file that is already gone is no failure, so the kept original can still come back.
    if (dosfs::isFile(path) && !dosfs::removeFile(path, &error)) {
        problems << error + QLatin1Char('.');
        return false;
    }
    if (!e.kept)
        return true;
    const QString keptCopy = dosfs::join(recordFolder, e.name);
    // The kept copy is deleted only after this copy succeeds, so a failure here leaves the
    // original in the record folder.
    if (!dosfs::copyFile(keptCopy, path, &error)) {
        problems << QStringLiteral("%1 could not be put back from %2: %3")
                        .arg(path, recordFolder, error);
        return false;
    }
    dosfs::removeFile(keptCopy); // a stale copy is replaced when that name is kept again
    return true;
}

} // namespace

LaunchFiles::LaunchFiles(QString gameFolder, QString recordFolder)
    : m_gameFolder(std::move(gameFolder)), m_recordFolder(std::move(recordFolder)) {}

// Prepares one name for replacement: keeps the original if needed, then writes the record. Callers
// change the game folder only when this returns true. The error pointer must not be null, since
// failures are written through it unchecked.
bool LaunchFiles::record(const QString& name, const QByteArray& hash, QString* error) const {
    QList<Entry> entries = readRecord(m_recordFolder);
    const qsizetype at = entryFor(entries, m_gameFolder, m_recordFolder, name, error);
    if (at < 0)
        return false;
    // Recorded before the file is put there, so a crash in between leaves nothing unrecorded.
    entries[at].hash = hash;
    QString reason;
    if (writeRecord(m_recordFolder, entries, &reason))
        return true;
    *error = QStringLiteral("the record of files installed for this game could not be written "
                            "(%1), so nothing was put into the game folder")
                 .arg(reason);
    return false;
}

bool LaunchFiles::copy(const QString& source, const QString& destination,
                       const CopyFailureReport& report) const {
    const QFileInfo target(destination);
    // A destination outside the game folder is copied directly, without a record, so undo knows
    // nothing of it.
    if (!inFolder(m_gameFolder, target))
        return copyReported(source, destination, report);
    QString error;
    const auto hash = dosfs::fileSha1(source, &error);
    const QString name = spelledName(m_gameFolder, target.fileName());
    // The order matters: the source must be hashed before it can be recorded, and recorded before
    // it is copied. The first failing step ends the chain and leaves its reason in error.
    if (hash && record(name, *hash, &error) &&
        dosfs::copyFile(source, dosfs::join(m_gameFolder, name), &error))
        return true;
    if (report)
        report({source, destination, error});
    return false;
}

bool LaunchFiles::write(const QString& destination, const QByteArray& bytes, QString* error) const {
    const QFileInfo target(destination);
    if (!inFolder(m_gameFolder, target))
        return dosfs::writeFile(destination, bytes, error);
    // Using the folder's own spelling makes the new file replace the existing one under that name,
    // and records it the same way.
    const QString name = spelledName(m_gameFolder, target.fileName());
    QString reason;
    if (record(name, hashOf(bytes), &reason))
        return dosfs::writeFile(dosfs::join(m_gameFolder, name), bytes, error);
    if (error)
        *error = QStringLiteral("%1 was not written: %2").arg(destination, reason);
    return false;
}

bool LaunchFiles::remove(const QString& destination, QString* error) const {
    const QFileInfo target(destination);
    const QString name = spelledName(m_gameFolder, target.fileName());
    const QString path = dosfs::join(m_gameFolder, name);
    // Nothing to remove counts as success and leaves no entry, so undo has nothing to put back for
    // it.
    if (!dosfs::exists(path))
        return true;
    QString reason;
    if (inFolder(m_gameFolder, target)) {
        QList<Entry> entries = readRecord(m_recordFolder);
        const qsizetype at = entryFor(entries, m_gameFolder, m_recordFolder, name, &reason);
        // Marks the file as taken out. If the name is still absent at undo, the mark matches and
        // the original returns; if the game has written a new file there, the hashes differ and
        // that file stays.
        if (at >= 0)
            entries[at].hash = kNothing;
        if (at < 0 || !writeRecord(m_recordFolder, entries, &reason)) {
            if (error)
                *error = QStringLiteral("%1 was not removed: %2").arg(path, reason);
            return false;
        }
    }
    if (dosfs::removeFile(path, &reason))
        return true;
    if (error)
        *error = reason;
    return false;
}

bool LaunchFiles::keep(const QString& destination, const CopyFailureReport& report) const {
    const QFileInfo target(destination);
    const QString name = spelledName(m_gameFolder, target.fileName());
    const QString path = dosfs::join(m_gameFolder, name);
    if (!inFolder(m_gameFolder, target) || !dosfs::isFile(path))
        return true;
    QList<Entry> entries = readRecord(m_recordFolder);
    // An entry made earlier already holds whatever original there was, and its hash must go on
    // describing the launch's file.
    if (find(entries, name) >= 0)
        return true;
    QString error;
    const qsizetype at = entryFor(entries, m_gameFolder, m_recordFolder, name, &error);
    if (at >= 0) {
        // Nothing replaces the file here, so its present content is what gets recorded. Undo can
        // then tell whether it was changed afterwards: an unchanged file is swapped for its kept
        // copy, a changed one stays.
        entries[at].hash = fileHash(path);
        if (writeRecord(m_recordFolder, entries, &error))
            return true;
    }
    if (report)
        report({path, dosfs::join(m_recordFolder, name), error});
    return false;
}

QStringList LaunchFiles::undo(const QStringList& patterns) const {
    return undoWhere([&patterns](const QString& name, bool) { return matchesAny(name, patterns); });
}

QStringList LaunchFiles::giveBackDisplaced(const QStringList& patterns) const {
    return undoWhere([&patterns](const QString& name, bool kept) {
        // Entries that displaced a file are chosen whatever their name; the others need a matching
        // pattern. The empty check is needed because matchesAny takes an empty list as matching
        // everything, which would choose every entry.
        return kept || (!patterns.isEmpty() && matchesAny(name, patterns));
    });
}

QStringList LaunchFiles::displaced() const {
    QStringList names;
    for (const Entry& e : readRecord(m_recordFolder))
        if (e.kept)
            names << e.name;
    return names;
}

QStringList
LaunchFiles::undoWhere(const std::function<bool(const QString& name, bool kept)>& chosen) const {
    QStringList problems;
    // Works from one reading of the record and collects in remaining what must stay recorded:
    // entries not chosen, originals still waiting, and files that could not be put back. One
    // failure does not stop the rest.
    const QList<Entry> entries = readRecord(m_recordFolder);
    QList<Entry> remaining;
    for (const Entry& e : entries) {
        if (!chosen(e.name, e.kept)) {
            remaining << e;
            continue;
        }
        const QString path = dosfs::join(m_gameFolder, e.name);
        // A file changed since the launch (a demo the game recorded, say) is not the launch's
        // any more: it stays. The game folder's own file it displaced stays kept, to come back
        // when a later launch's file of that name goes.
        if (dosfs::exists(path) && fileHash(path) != e.hash) {
            // Without a kept original the entry is dropped and the changed file becomes the
            // folder's own, so a later launch that replaces it will keep it first.
            if (e.kept)
                remaining << e;
            continue;
        }
        if (!putBack(e, m_gameFolder, m_recordFolder, problems))
            remaining << e;
    }
    // Entries are only ever left out, never altered, so equal sizes mean the record on disk is
    // still right.
    if (remaining.size() != entries.size()) {
        QString error;
        if (!writeRecord(m_recordFolder, remaining, &error))
            problems << error;
    }
    return problems;
}

// Undoes a single name without comparing hashes: unlike undo, it also removes a file that changed
// since the launch. A name not in the record gives an empty list, just as success does.
QStringList LaunchFiles::takeBack(const QString& name) const {
    QList<Entry> entries = readRecord(m_recordFolder);
    const qsizetype at = find(entries, name);
    QStringList problems;
    if (at < 0 || !putBack(entries[at], m_gameFolder, m_recordFolder, problems))
        return problems;
    // Reached only once the file is back in place; after a failure the entry stays, so it can be
    // tried again.
    entries.removeAt(at);
    QString error;
    if (!writeRecord(m_recordFolder, entries, &error))
        problems << error;
    return problems;
}

// The record gets its own subfolder beneath the folder originalsFolder gives for this game. That
// subfolder is made when a file is first kept or recorded.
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
