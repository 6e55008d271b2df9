/*
 * Reads folders and drives and keeps the results while at least one Batch is alive. Each public
 * request first calls forgetOutsideBatch(), which empties the three caches when no batch is open,
 * so the same lookup code serves both cases. File selections and sub folder lists are built from
 * one shared reading of the folder.
 */
#include "platform/folder_listings.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>
#include <algorithm>

namespace platform {

namespace {

// Compares whole path components: /dev and /dev/shm match, /devices does not. Mounts below
// /run/media/ are let through again.
bool systemMount(const QString& root) {
    for (const char* prefix : {"/proc", "/sys", "/dev", "/run"})
        if (root == QLatin1String(prefix) ||
            root.startsWith(QLatin1String(prefix) + QLatin1Char('/')))
            return !root.startsWith(QLatin1String("/run/media/"));
    return false;
}

} // namespace

QList<Volume> readVolumes() {
    QStringList roots{QStringLiteral("/")};
    for (const QStorageInfo& v : QStorageInfo::mountedVolumes()) {
        const QString root = v.rootPath();
        if (v.isValid() && v.isReady() && QFileInfo(root).isDir() && !systemMount(root))
            roots << QDir::cleanPath(root);
    }
    // The root folder was put in by hand and is normally reported as mounted too.
    roots.removeDuplicates();
    dosfs::sortIgnoringCase(roots);
    QList<Volume> out;
    for (const QString& root : roots)
        out << Volume{root, QStorageInfo(root).displayName()};
    return out;
}

FolderListings::Batch::Batch(FolderListings& listings) : m_listings(listings) {
    ++m_listings.m_batches;
}

FolderListings::Batch::~Batch() {
    if (--m_listings.m_batches == 0)
        m_listings.forgetOutsideBatch();
}

void FolderListings::forgetOutsideBatch() {
    if (m_batches > 0)
        return;
    m_entries.clear();
    m_selections.clear();
    m_volumes.reset();
}

// The reference lasts until the caches are next emptied, which outside a batch is the next public
// request.
const QList<Volume>& FolderListings::volumes() {
    forgetOutsideBatch();
    if (!m_volumes)
        m_volumes = readVolumes();
    return *m_volumes;
}

const QList<dosfs::FolderEntry>& FolderListings::entries(const QString& folder) {
    auto it = m_entries.find(folder);
    if (it == m_entries.end())
        it = m_entries.insert(folder, dosfs::readFolder(folder));
    return *it;
}

QStringList FolderListings::files(const QString& folder, const QStringList& patterns) {
    forgetOutsideBatch();
    // Pattern order counts: the same patterns in another order make a second selection.
    const QString key = folder + QLatin1Char('\n') + patterns.join(QLatin1Char(';'));
    auto it = m_selections.find(key);
    if (it == m_selections.end())
        it = m_selections.insert(key,
                                 dosfs::select(entries(folder), patterns, dosfs::Entries::Files));
    return *it;
}

QStringList FolderListings::subfolders(const QString& folder) {
    forgetOutsideBatch();
    QStringList out;
    for (const dosfs::FolderEntry& e : entries(folder))
        if (e.isFolder && !e.name.startsWith(QLatin1Char('.')))
            out << e.name;
    dosfs::sortIgnoringCase(out);
    return out;
}

} // namespace platform
