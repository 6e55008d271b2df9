#pragma once

#include "support/dropped_capabilities.h"

#include <QFile>
#include <QString>
#include <optional>

namespace testsupport {

// While it lives, nothing in the folder can be deleted or added, also when the tests run as
// root: the folder is made read-only and this thread gives up its right to override file
// permissions (root keeps it in its permitted set and takes it back at the end).
class LockedFolder {
  public:
    explicit LockedFolder(const QString& folder) : m_folder(folder) {
        m_permissions = QFile::permissions(folder);
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                                          QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
        m_capabilities.emplace((1u << CAP_DAC_OVERRIDE) | (1u << CAP_FOWNER));
    }
    ~LockedFolder() {
        m_capabilities.reset(); // undone in the reverse order of the constructor
        QFile::setPermissions(m_folder, m_permissions);
    }
    LockedFolder(const LockedFolder&) = delete;
    LockedFolder& operator=(const LockedFolder&) = delete;

  private:
    QString m_folder;
    QFile::Permissions m_permissions;
    std::optional<DroppedCapabilities> m_capabilities;
};

} // namespace testsupport
