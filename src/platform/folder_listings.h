#pragma once

#include "platform/dosfs.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace platform {

// A drive of this system: a mounted volume's root folder and its name.
struct Volume {
    QString root;
    QString label;
};
// The file system root and the mounted volumes (folders), system mounts left out, sorted
// ignoring case.
QList<Volume> readVolumes();

// Listings of folders and drives for the lists that show them. While a batch is open (building
// the main window, start-up, "Refresh Lists") each folder and the drives are read once, and
// every list showing them gets the very same names; outside a batch every request reads afresh.
class FolderListings {
  public:
    class Batch {
      public:
        explicit Batch(FolderListings& listings);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

      private:
        FolderListings& m_listings;
    };

    // The files of folder (its own spelling) matching any of the patterns, sorted ignoring case.
    QStringList files(const QString& folder, const QStringList& patterns);
    // Its sub folders that are not hidden, sorted ignoring case.
    QStringList subfolders(const QString& folder);
    const QList<Volume>& volumes();

  private:
    const QList<dosfs::FolderEntry>& entries(const QString& folder);
    void forgetOutsideBatch();

    int m_batches = 0;
    QHash<QString, QList<dosfs::FolderEntry>> m_entries;
    QHash<QString, QStringList> m_selections;
    std::optional<QList<Volume>> m_volumes;
};

} // namespace platform
