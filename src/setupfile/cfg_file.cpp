#include "setupfile/cfg_file.h"

#include "core/text_lines.h"
#include "platform/dosfs.h"

namespace setupfile {

bool WriteDukeCfg(const core::TextBuffer& buffer, const QString& gameFolder, QString* error,
                  QString* leftAsIs)
{
    if (core::holdsJoinedSettings(buffer.text())) {
        if (leftAsIs)
            *leftAsIs = joinedCfgNotice(gameFolder);
        return true;
    }
    return buffer.writeFile(platform::dosfs::join(gameFolder, kDukeCfgName), error);
}

QString joinedCfgNotice(const QString& gameFolder)
{
    return QStringLiteral("%1 has several settings on one line: its line ends are missing.\r"
                          "The program leaves the file as it is and writes none of your game "
                          "settings into it. Restore the file's line ends (or let the game's "
                          "setup program write it again) to change its settings here.")
        .arg(platform::dosfs::join(gameFolder, kDukeCfgName));
}

} // namespace setupfile
