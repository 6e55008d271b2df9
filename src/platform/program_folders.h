#pragma once

#include <QString>

// Where the program finds its installed data and where it keeps what it writes.
namespace platform {

// The folder of the program's installed data: the executable's own folder when the data lies
// beside it (the build), otherwise ../share/brennvale from it (an installed prefix).
QString installedDataFolder(const QString& executableFolder);

// The user's data folder, beside the settings in the desktop's per-user places:
// $XDG_DATA_HOME/Brennvale (~/.local/share/Brennvale by default).
QString userDataFolder();

} // namespace platform
