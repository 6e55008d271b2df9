#include "platform/program_folders.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace platform {

namespace {

// The launchers are data every run needs: a folder holding them holds the data.
bool holdsData(const QString& folder) {
    return QFileInfo(folder + QStringLiteral("/Pifs")).isDir();
}

} // namespace

QString installedDataFolder(const QString& executableFolder) {
    const QString installed =
        QDir::cleanPath(executableFolder + QStringLiteral("/../share/brennvale"));
    return !holdsData(executableFolder) && holdsData(installed) ? installed : executableFolder;
}

QString userDataFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/Brennvale");
}

} // namespace platform
