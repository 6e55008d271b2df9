/*
 * Asks for a folder name, has the folder made and moves the list into it, ending early when there
 * is no name or the folder cannot be made.
 */
#include "core/windows/new_folder.h"

#include "core/file_helpers.h"
#include "platform/dosfs.h"
#include "platform/gui/list_boxes.h"
#include "platform/prompts.h"

namespace core {

void AskNewFolder(platform::Prompts& prompts, platform::DirListBox& folders) {
    const QString title = QStringLiteral("Directory Name");
    const std::optional<QString> answer =
        prompts.inputText(title, QStringLiteral("Enter directory name"));
    if (!answer || answer->isEmpty())
        return;
    // An empty reason means success; otherwise it becomes the end of the warning.
    const QString reason = MakeFolderIn(folders.Path(), *answer);
    if (!reason.isEmpty()) {
        // Both texts go in through one arg call, so a "%2" typed as part of the name is not taken
        // for a place marker.
        prompts.warn(
            title,
            QStringLiteral("The folder \"%1\" could not be created: %2").arg(*answer, reason));
        return;
    }
    folders.Refresh();
    folders.setPath(platform::dosfs::join(folders.Path(), *answer));
}

} // namespace core
