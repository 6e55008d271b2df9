/*
 * Derives the names a CON group uses from its description file and brings the group into the game
 * folder. One upper-case group name feeds the four file names, the switch and the attachment
 * folder, so they cannot disagree. The copy function returns nothing, so a failed copy stops
 * neither the later copies nor the switch.
 */
#include "launch/con_group_install.h"

#include "platform/dosfs.h"

namespace launch {

namespace fs = platform::dosfs;

QString conGroupName(const QString& descriptionFile) {
    // Cuts the last four characters, whatever they are. qMax matters because left() returns the
    // whole string for a negative count; a three-character name gives an empty group instead.
    return descriptionFile.left(qMax(0, descriptionFile.size() - 4)).toUpper();
}

QStringList conGroupFileNames(const QString& group) {
    return {group + QStringLiteral("game.con"), group + QStringLiteral("user.con"),
            group + QStringLiteral("defs.con"), group + QStringLiteral("xtra.con")};
}

QString conGroupSwitch(const QString& group) {
    return QStringLiteral(" /X") + group + QStringLiteral("game.con");
}

void installConGroup(const QString& selectedFile, const QString& chooserFolder,
                     const QString& conPath, const QString& gameFolder, QString& line,
                     LaunchStepFlags& flags, const CheckedCopy& copy) {
    if (!selectedFile.isEmpty()) {
        const QString group = conGroupName(selectedFile);
        for (const QString& name : conGroupFileNames(group))
            copy(fs::join(chooserFolder, name), fs::join(gameFolder, name));
        line += conGroupSwitch(group);

        // Attachments always come from the CON folder, whichever folder the chooser shows.
        const QString attachments = fs::join(conPath, group);
        if (fs::isFolder(attachments)) {
            const QStringList entries =
                fs::list(attachments, QStringLiteral("*"), fs::Entries::FilesAndFolders);
            // Attachments come after the CON files, so one with the same name replaces the file
            // just copied.
            for (const QString& entry : entries)
                copy(fs::join(attachments, entry), fs::join(gameFolder, entry));
        }
    }
    flags.ConFilesReady = true;
}

} // namespace launch
