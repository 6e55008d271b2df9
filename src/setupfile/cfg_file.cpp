/*
 * Guards the last step of saving the setup text. WriteDukeCfg lets a buffer reach the disk only if
 * it was read from a file and its settings stand on separate lines, and the two message functions
 * word the refusals.
 */
#include "setupfile/cfg_file.h"

#include "core/text_lines.h"
#include "platform/dosfs.h"

#include <QDir>

namespace setupfile {

QString noDukeCfgMessage(const QString& gameFolder) {
    return QStringLiteral("The game folder %1 has no DUKE3D.CFG, so the game's settings cannot be "
                          "changed there. Run the game's SETUP program in that folder, or choose "
                          "the right \"Duke 3D Game\" folder in Preferences.")
        .arg(QDir::toNativeSeparators(gameFolder));
}

bool WriteDukeCfg(const core::TextBuffer& buffer, const QString& gameFolder, QString* error,
                  QString* leftAsIs) {
    // This test comes first, so an unread buffer is reported as an error whatever text it holds.
    if (!buffer.isRead()) {
        if (error)
            *error = noDukeCfgMessage(gameFolder);
        return false;
    }
    // Success is returned although nothing is written; a caller that must know the difference has
    // to pass leftAsIs.
    if (core::holdsJoinedSettings(buffer.text())) {
        if (leftAsIs)
            *leftAsIs = joinedCfgNotice(gameFolder);
        return true;
    }
    return buffer.writeFile(platform::dosfs::join(gameFolder, kDukeCfgName), error);
}

QString joinedCfgNotice(const QString& gameFolder) {
    return QStringLiteral("%1 has several settings on one line: its line ends are missing.\r"
                          "The program leaves the file as it is and writes none of your game "
                          "settings into it. Restore the file's line ends (or let the game's "
                          "setup program write it again) to change its settings here.")
        .arg(platform::dosfs::join(gameFolder, kDukeCfgName));
}

} // namespace setupfile
