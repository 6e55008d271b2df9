/*
 * Carries out the commands on the map selected in a file list: move, delete, associate, edit,
 * launch, view and music. Each takes the name and folder from the list it is given, so the same
 * command serves any list of maps, and an empty name means there is nothing to do. The work is
 * then handed to a window, to a hook of the Maps page, to the launcher or to the file helpers,
 * with messages going through the program's prompts.
 */
#include "maps/windows/map_commands.h"

#include "core/file_helpers.h"
#include "core/windows/BrenvaMovefrm.h"
#include "core/windows/Program.h"
#include "launch/launch_state.h"
#include "launch/launcher_start.h"
#include "launch/pif_launcher.h"
#include "maps/map_companions.h"
#include "maps/windows/MapsPage.h"
#include "maps/windows/ViewMapTextFrm.h"
#include "platform/dosfs.h"
#include "platform/gui/list_boxes.h"
#include "platform/prompts.h"
#include "setupfile/windows/GameSettingsTab.h"

#include <QFileInfo>

namespace maps {

namespace dosfs = platform::dosfs;

namespace {

const QString kAssociateTitle = QStringLiteral("Associate Music or Art File");

} // namespace

// Moves nothing itself: the move window receives both folders and the name and takes over from
// there.
void MoveMap(core::Program& program, const platform::FileListBox* list) {
    const QString name = list->FileName();
    if (name.isEmpty())
        return;
    program.window<core::BrenvaMovefrm>().showFor(list->Path(), program.core().paths.MapPath, name);
}

void DeleteMap(core::Program& program, const platform::FileListBox* list) {
    const QString name = list->FileName();
    if (name.isEmpty())
        return;
    const QString folder = list->Path();
    // The companion names come without a folder, so each is joined to the map's folder before the
    // whole set is deleted in one call.
    QStringList files;
    for (const QString& file : companionFiles(folder, name))
        files << dosfs::join(folder, file);
    core::DeleteFilesReported(program.prompts(), QStringLiteral("Delete Map"), files);
    // Every list that shows maps, the level play list's source too, forgets the deleted map.
    program.refreshAllLists();
}

// Copies a chosen music or art file beside the map under a name derived from the map's. The ending
// decides the route, in any letter case; a file with another ending is passed over without a
// message.
void AssociateMapFile(core::Program& program, const platform::FileListBox* list) {
    const QString name = list->FileName();
    if (name.isEmpty())
        return;
    const QString folder = list->Path();
    platform::Prompts& prompts = program.prompts();
    const std::optional<QString> chosen = prompts.openFile(
        kAssociateTitle, folder, QStringLiteral("Resources (*.MID *.ART *.mid *.art *.Mid *.Art)"));
    // No value means that no file was chosen, so nothing is copied.
    if (!chosen)
        return;
    const QString chosenName = QFileInfo(*chosen).fileName();
    if (chosenName.endsWith(QLatin1String("MID"), Qt::CaseInsensitive))
        CopyAsName(prompts, musicFileName(name), *chosen, folder);
    else if (chosenName.endsWith(QLatin1String("ART"), Qt::CaseInsensitive))
        AttachArtFile(prompts, chosenName, *chosen, name, folder);
}

void EditMap(core::Program& program, const platform::FileListBox* list) {
    const QString name = list->FileName();
    if (!name.isEmpty())
        program.part<maps::MapsPage>().launchMapEditor(dosfs::join(list->Path(), name));
}

// With no map selected this answers true and leaves error untouched, so true alone does not mean
// that there is something to launch.
bool QuickLaunchReady(core::Program& program, const platform::FileListBox* list, QString* error) {
    const QString name = list->FileName();
    return name.isEmpty() ||
           launch::LauncherReady(launch::launchServices(program),
                                 launch::PifLauncher(launch::LaunchKind::QuickLaunch,
                                                     program.share<launch::LaunchState>()),
                                 mapCommandLine(list->Path(), name), error);
}

// Returns true only when the launcher was started. No selection gives false without a warning,
// while a failed check or a failed start gives false with one.
bool QuickLaunchMap(core::Program& program, const platform::FileListBox* list) {
    const QString name = list->FileName();
    if (name.isEmpty())
        return false;
    const QString folder = list->Path();
    QString error;
    const QString launcher =
        launch::PifLauncher(launch::LaunchKind::QuickLaunch, program.share<launch::LaunchState>());
    // The check comes before the copying, so a launcher that is not ready leaves the game's files
    // alone. The map's files must be copied before the start, as the game is to find them when it
    // runs. Both failures fill error and meet at the warning below.
    if (QuickLaunchReady(program, list, &error)) {
        launch::copyUserMapFiles(
            folder, name,
            launch::levelInstallOptions(
                launch::launchServices(program),
                program.part<setupfile::GameSettingsTab>().launchSettings().useMapMusic));
        if (launch::StartLauncher(launch::launchServices(program), launcher,
                                  mapCommandLine(folder, name), &error))
            return true;
    }
    program.prompts().warn(QStringLiteral("Quick Launch"),
                           error + QStringLiteral("\rThe game was not started."));
    return false;
}

void ViewMapText(core::Program& program, const platform::FileListBox* list) {
    const QString name = list->FileName();
    if (!name.isEmpty())
        program.window<maps::ViewMapTextFrm>().showDescription(list->Path(), name);
}

void PlayMapMusicOf(core::Program& program, const platform::FileListBox* list) {
    const QString name = list->FileName();
    if (!name.isEmpty())
        program.part<maps::MapsPage>().playMapMusic(dosfs::join(list->Path(), musicCaption(name)));
}

// Deletes the file name that AssociateMapFile gives to copied music, and leaves the map and its
// art files in place.
void RemoveMapMusic(core::Program& program, const platform::FileListBox* list) {
    const QString name = list->FileName();
    if (!name.isEmpty())
        core::DeleteFilesReported(program.prompts(), QStringLiteral("Remove Association"),
                                  {dosfs::join(list->Path(), musicFileName(name))});
}

void CopyAsName(platform::Prompts& prompts, const QString& newName, const QString& source,
                const QString& folder) {
    core::CopyFileChecked(prompts, source, dosfs::join(folder, newName));
}

// Attaches a tile file under a name built from the map's name and the tile block in its header.
// The chosen file's own name is not used.
void AttachArtFile(platform::Prompts& prompts, const QString&, const QString& artPath,
                   const QString& mapFile, const QString& folder) {
    QString error;
    const std::optional<QByteArray> bytes = dosfs::readFile(artPath, &error);
    std::optional<int> block;
    if (bytes) {
        // A file shorter than 12 bytes hands over what it has. An unreadable file and a missing
        // header both leave block empty and share the one warning, each with its own error text.
        block = artTileBlock(bytes->left(12));
        if (!block)
            error = QStringLiteral("%1 is not a tile file: it lacks the header that numbers its "
                                   "tiles.")
                        .arg(artPath);
    }
    if (!block) {
        prompts.warn(kAssociateTitle, error + QStringLiteral("\rNothing was attached."));
        return;
    }
    core::CopyFileChecked(prompts, artPath, dosfs::join(folder, artTileFileName(mapFile, *block)));
}

} // namespace maps
