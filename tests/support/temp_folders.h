#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace testsupport {

// A temporary folder with small helpers for writing fixture files into it.
class TempFolder {
  public:
    TempFolder();
    QString path() const { return m_dir.path(); }
    // Path of a name inside the folder (sub folders allowed: "sub/FILE.TXT").
    QString file(const QString& name) const;
    // Writes the bytes, creating sub folders; returns the full path.
    QString write(const QString& name, const QByteArray& bytes) const;
    QString makeFolder(const QString& name) const;
    QByteArray read(const QString& name) const;
    bool has(const QString& name) const;

  private:
    QTemporaryDir m_dir;
};

// The program folder laid out by the build (executable's data files).
QString builtProgramFolder();
// The data/ folder of the source tree.
QString sourceDataFolder();

} // namespace testsupport
