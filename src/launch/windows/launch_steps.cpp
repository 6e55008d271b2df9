/*
 * Fills the main window's fixed combo lists and keeps its file choosers in line with the map, RTS
 * and CON folder settings. A table built by choosers pairs each chooser's widgets with its
 * setting, and the functions that set folders walk it in order. SetListFolders falls back on
 * RefreshFileLists, which can tell the user about the first chooser that fails.
 * FollowFolderSettings compares an old table with a new one, while RefreshAllLists rereads the
 * lists without consulting the settings.
 */
#include "launch/windows/launch_steps.h"

#include "core/messages.h"
#include "core/windows/Preferform.h"
#include "core/windows/Program.h"
#include "core/windows/errors.h"
#include "core/windows/ui_helpers.h"
#include "launch/level_tables.h"
#include "launch/windows/LaunchPage.h"
#include "launch/windows/launch_lists.h"
#include "maps/windows/MapsPage.h"
#include "platform/dosfs.h"
#include "platform/prompts.h"
#include "setupfile/game_settings.h"
#include "setupfile/windows/GameSettingsTab.h"
#include "setupfile/windows/SetupPage.h"

#include <QList>

namespace launch {

namespace {

// One of the main window's eight file choosers with its folder setting.
struct Chooser {
    // Start of the step code that identifies this chooser in the list update message.
    QString tag;
    platform::DriveListBox* drive;
    platform::DirListBox* dir;
    platform::FileListBox* files;
    // A copy of the setting as stored; the loops trim it before use.
    QString folder;
};

// Takes the settings as a parameter so the same table can be built for earlier ones. The order is
// fixed, so an index means the same chooser in both tables. A new MapPath concerns four choosers,
// RTSPath and CONPath two each.
QList<Chooser> choosers(core::Program& program, const core::PathSettings& p) {
    LaunchPage& lp = program.part<launch::LaunchPage>();
    maps::MapsPage& mp = program.part<maps::MapsPage>();
    return {
        {QStringLiteral("FL1 - SPPT0 - "), lp.DrvListMAPsp[0], lp.DirListMAPsp[0],
         lp.FileListMAPsp[0], p.MapPath},
        {QStringLiteral("FL1 - SPPT1 - "), lp.DrvListMAPsp[1], lp.DirListMAPsp[1],
         lp.FileListMAPsp[1], p.MapPath},
        {QStringLiteral("FL1 - SPRTSP - "), lp.DrvListRTSsp, lp.dirListRTSsp, lp.filelistRTSsp,
         p.RTSPath},
        {QStringLiteral("FL1 - SPCPGP - "), lp.drvlistCONcgpsp, lp.dirlistCONcgpsp,
         lp.FilelistCONcgpsp, p.CONPath},
        {QStringLiteral("FL1 - DMPPT - "), lp.DrvListMAPdm, lp.DirListMapDM, lp.FileListMAPdm,
         p.MapPath},
        {QStringLiteral("FL1 - DMRTSP - "), lp.DrvListRTSdm, lp.DirListRTSdm, lp.FileListRTSdm,
         p.RTSPath},
        {QStringLiteral("FL1 - DMCPGP - "), lp.DrvlistCONcgpdm, lp.DirlistCONcgpdm,
         lp.FilelistCONcgpdm, p.CONPath},
        {QStringLiteral("FL1 - MPMP - "), mp.DrvListMAP, mp.DirListMAP, mp.FileListMap, p.MapPath},
    };
}

QList<Chooser> choosers(core::Program& program) {
    return choosers(program, program.core().paths);
}

// The chooser's tag and the number of the pending error (none, so " 0").
QString stepCode(const Chooser& c) {
    // The tag already ends in a blank, so the first chooser gives "FL1 - SPPT0 -  0" with two
    // blanks before the zero.
    return c.tag + QStringLiteral(" 0");
}

} // namespace

// Each list is cleared before it is filled, so running this again doesn't double the entries.
void FillFixedLists(core::Program& program) {
    LaunchPage& lp = program.part<launch::LaunchPage>();
    QComboBox* fake = program.part<setupfile::GameSettingsTab>().cmbBoxFake;
    fake->clear();
    fake->addItems({QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
                    QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"),
                    QStringLiteral("8")});
    // Index -1 leaves the box with no selection. The index is not the number shown: 0 is "2" and 6
    // is "8".
    fake->setCurrentIndex(-1);

    core::SetStep(program, QStringLiteral("C1 LBOX - non fatal"));
    lp.cmbEpisodesp->clear();
    lp.cmbEpisodesp->addItems(warpEpisodeNames());
    lp.cmbEpisodesp->setCurrentIndex(0);
    lp.cmbLevelsp->clear();
    // Levels of episode index 0, to match the episode selected just above.
    lp.cmbLevelsp->addItems(warpLevelNames(0));
    lp.cmbLevelsp->setCurrentIndex(0);

    core::SetStep(program, QStringLiteral("C1 LVES - non fatal"));
    QComboBox* vesa = program.part<setupfile::SetupPage>().cmbBoxSetupVesa;
    vesa->clear();
    vesa->addItems(setupfile::vesaModeNames());
    vesa->setCurrentIndex(-1);
}

void SetListFolders(core::Program& program) {
    // Lives until the function returns, so a fallback to RefreshFileLists opens its own batch
    // inside this one.
    const platform::FolderListings::Batch once(program.folderListings());
    for (const Chooser& c : choosers(program)) {
        core::SetStep(program, stepCode(c));
        const QString folder = c.folder.trimmed();
        // The file list follows the folder list through the chooser's own change logic.
        if (!c.dir->setPath(folder) || !c.drive->setDrive(folder)) {
            // Starts again from the first chooser and also sets the file lists directly. The walk
            // here then ends, since that call has covered the table as far as it can.
            RefreshFileLists(program);
            return;
        }
    }
}

void FollowFolderSettings(core::Program& program, const core::PathSettings& before) {
    const platform::FolderListings::Batch once(program.folderListings());
    // Both tables point at the same widgets and differ only in the folder, so they can be compared
    // index by index.
    const QList<Chooser> was = choosers(program, before);
    const QList<Chooser> now = choosers(program);
    for (qsizetype i = 0; i < now.size(); ++i) {
        // Both sides are trimmed, so a setting that changed only in its outer blanks moves
        // nothing.
        const QString folder = now[i].folder.trimmed();
        // A chooser keeps the folder the user went to while its setting stays; a new setting
        // that names no folder yet is shown once it exists (at the next start).
        if (folder == was[i].folder.trimmed() || !platform::dosfs::isFolder(folder))
            continue;
        // The drive follows only once the folder list has accepted the folder. A refusal gives no
        // message here, and the loop goes on to the next chooser.
        if (now[i].dir->setPath(folder))
            now[i].drive->setDrive(folder);
    }
}

void RefreshFileLists(core::Program& program) {
    const platform::FolderListings::Batch once(program.folderListings());
    for (const Chooser& c : choosers(program)) {
        // Set before the lists are touched, because the message below is built from ErrorStepCode
        // and has to name this chooser.
        core::SetStep(program, stepCode(c));
        const QString folder = c.folder.trimmed();
        // The calls stop at the first refusal: if the drive is refused, this chooser's folder and
        // file lists are left alone.
        if (!c.drive->setDrive(folder) || !c.dir->setPath(folder) || !c.files->setPath(folder)) {
            QCheckBox* show = program.window<core::Preferform>().showerrormsg;
            if (show->isChecked()) {
                const auto answer = program.prompts().message(
                    core::messages::kTitleListUpdate,
                    core::messages::listUpdateError(program.core().ErrorStepCode),
                    platform::Buttons::YesNo);
                // Answering No clears the setting's check box, so later failures pass without a
                // message until it is checked again.
                if (answer == platform::Answer::No)
                    show->setChecked(false);
            }
            // Ends the walk whether or not a message was shown, so one call reports at most one
            // chooser and those after it keep their folders.
            return;
        }
    }
}

void RefreshAllLists(core::Program& program) {
    const platform::FolderListings::Batch once(program.folderListings());
    LaunchPage& lp = program.part<launch::LaunchPage>();
    maps::MapsPage& mp = program.part<maps::MapsPage>();
    for (platform::FileListBox* f :
         {mp.FileListMap, lp.FileListMAPsp[0], lp.FileListMAPsp[1], lp.FileListMAPdm,
          lp.filelistRTSsp, lp.FileListRTSdm, lp.FilelistCONcgpsp, lp.FilelistCONcgpdm})
        f->Refresh();
    for (platform::DirListBox* d :
         {mp.DirListMAP, lp.DirListMAPsp[0], lp.DirListMAPsp[1], lp.DirListMapDM, lp.dirListRTSsp,
          lp.DirListRTSdm, lp.dirlistCONcgpsp, lp.DirlistCONcgpdm})
        d->Refresh();
    // The texts are taken after the refresh, so they show the selection that remains. Six of the
    // eight lists are mirrored; FileListMAPsp[1] and the maps page's FileListMap are not.
    lp.TextCON->setText(lp.FilelistCONcgpsp->FileName());
    lp.TextRTS->setText(lp.filelistRTSsp->FileName());
    lp.TextUserMap->setText(lp.FileListMAPsp[0]->FileName());
    lp.dmCONText->setText(lp.FilelistCONcgpdm->FileName());
    lp.dmRTSText->setText(lp.FileListRTSdm->FileName());
    lp.dmMapText->setText(lp.FileListMAPdm->FileName());
}

} // namespace launch
