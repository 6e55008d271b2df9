#pragma once

#include "platform/dosfs.h"

#include <QHash>
#include <QString>
#include <QStringList>

namespace platform {

// Listings of folders for the lists that show them. While a batch is open (start-up, "Refresh
// Lists") each folder is read once, and every list showing it with the same patterns gets the
// very same names; outside a batch every request reads the folder afresh.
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

  private:
    const QList<dosfs::FolderEntry>& entries(const QString& folder);
    void forgetOutsideBatch();

    int m_batches = 0;
    QHash<QString, QList<dosfs::FolderEntry>> m_entries;
    QHash<QString, QStringList> m_selections;
};

} // namespace platform
