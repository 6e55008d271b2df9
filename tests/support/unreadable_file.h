#pragma once

#include "support/dropped_capabilities.h"

#include <QFile>
#include <QString>
#include <optional>

namespace testsupport {

// While it lives, the file cannot be read by this thread, also when the tests run as root:
// it keeps only its owner's right to write, and the thread gives up its rights to override
// file permissions (root takes them back at the end).
class UnreadableFile {
  public:
    explicit UnreadableFile(const QString& path) : m_path(path) {
        m_permissions = QFile::permissions(path);
        QFile::setPermissions(path, QFile::WriteOwner);
        m_capabilities.emplace((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
    }
    ~UnreadableFile() {
        m_capabilities.reset(); // undone in the reverse order of the constructor
        QFile::setPermissions(m_path, m_permissions | QFile::ReadOwner);
    }
    UnreadableFile(const UnreadableFile&) = delete;
    UnreadableFile& operator=(const UnreadableFile&) = delete;

  private:
    QString m_path;
    QFile::Permissions m_permissions;
    std::optional<DroppedCapabilities> m_capabilities;
};

} // namespace testsupport
