/*
 * Gives tests a temporary folder that goes away with its object, and the two folders fixed at
 * build time. The members take names relative to the folder and turn them into full paths through
 * file().
 */
#include "support/temp_folders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace testsupport {

TempFolder::TempFolder() {
    m_dir.setAutoRemove(true);
}

QString TempFolder::file(const QString& name) const {
    return m_dir.path() + QLatin1Char('/') + name;
}

QString TempFolder::write(const QString& name, const QByteArray& bytes) const {
    const QString p = file(name);
    // QFile does not create missing parent folders, so opening "sub/FILE.TXT" would fail without
    // this.
    QDir().mkpath(QFileInfo(p).path());
    QFile f(p);
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
    return p;
}

QString TempFolder::makeFolder(const QString& name) const {
    const QString p = file(name);
    QDir().mkpath(p);
    return p;
}

QByteArray TempFolder::read(const QString& name) const {
    QFile f(file(name));
    // A file that cannot be opened reads like an empty one; has() tells a missing file apart.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool TempFolder::has(const QString& name) const {
    return QFileInfo::exists(file(name));
}

QString builtProgramFolder() {
    return QStringLiteral(BRENVA_PROGRAM_DIR);
}
QString sourceDataFolder() {
    return QStringLiteral(BRENVA_SOURCE_DATA_DIR);
}

} // namespace testsupport
