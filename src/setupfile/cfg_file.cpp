#include "setupfile/cfg_file.h"

#include "platform/dosfs.h"

#include <QDir>

namespace setupfile {

QString noDukeCfgMessage(const QString& gameFolder)
{
    return QStringLiteral("The game folder %1 has no DUKE3D.CFG, so the game's settings cannot be "
                          "changed there. Run the game's SETUP program in that folder, or choose "
                          "the right \"Duke 3D Game\" folder in Preferences.")
        .arg(QDir::toNativeSeparators(gameFolder));
}

bool WriteDukeCfg(const core::TextBuffer& buffer, const QString& gameFolder, QString* error)
{
    if (!buffer.isRead()) {
        if (error)
            *error = noDukeCfgMessage(gameFolder);
        return false;
    }
    return buffer.writeFile(platform::dosfs::join(gameFolder, kDukeCfgName), error);
}

} // namespace setupfile
