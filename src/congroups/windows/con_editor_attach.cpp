#include "congroups/con_group_export.h"
#include "congroups/con_group_files.h"
#include "congroups/windows/ConEditor.h"
#include "congroups/windows/ExportConGrpFrm.h"
#include "congroups/windows/frmAttachedFiles.h"
#include "core/file_helpers.h"
#include "core/text_buffer.h"
#include "core/windows/Preferform.h"
#include "core/windows/Program.h"
#include "launch/launch_state.h"
#include "launch/launcher_start.h"
#include "launch/pif_launcher.h"
#include "platform/dosfs.h"
#include "platform/prompts.h"

#include <QFileInfo>

// The CON group editor's attachments, export and play test.
namespace congroups {

namespace dosfs = platform::dosfs;

namespace {

const QString kAttachTitle = QStringLiteral("Attach ART, VOC, or MIDI File");
const QString kPlayTestTitle = QStringLiteral("Play Test CON Group");

} // namespace

bool ConEditor::AttachFile(const QString& fname, const QString& fnamepath) {
    const QString conPath = m_program.core().paths.CONPath;
    const QString folder = dosfs::join(conPath, GRPname);
    if (!dosfs::isFolder(conPath) || (!dosfs::isFolder(folder) && !dosfs::makeFolder(folder))) {
        m_program.prompts().warn(
            kAttachTitle,
            QStringLiteral("The attachment folder %1 could not be created.").arg(folder));
        return false;
    }
    return core::CopyFileChecked(m_program.prompts(), fnamepath, dosfs::join(folder, fname));
}

void ConEditor::CEAttachfiles() {
    if (GRPname.isEmpty())
        return;
    const std::optional<QString> chosen = m_program.prompts().openFile(
        kAttachTitle, m_program.core().paths.CONPath,
        QStringLiteral("Resources (*.ART *.VOC *.WAV *.MID *.art *.voc *.wav *.mid)"));
    if (!chosen)
        return;
    // A copy that failed has told the user so; it must not be announced as attached.
    if (!AttachFile(QFileInfo(*chosen).fileName(), *chosen))
        return;
    GroupSaved = false;
    showmessage(*chosen + QStringLiteral(" is Attached!"));
    InsertcmbMacro2Filename();
}

void ConEditor::CEViewattached() {
    if (GRPname.isEmpty())
        return;
    const QString folder = dosfs::join(m_program.core().paths.CONPath, GRPname);
    if (!dosfs::isFolder(folder)) {
        m_program.prompts().message(QStringLiteral("No Attachments"),
                                    QStringLiteral("Select some file attachments first!"));
        return;
    }
    // The window refreshes the list of attached names when it closes.
    m_program.window<congroups::frmAttachedFiles>().showFor(folder);
}

void ConEditor::CEexportcongroup() {
    if (GRPname.isEmpty())
        return;
    if (!GroupSaved) {
        m_program.prompts().message(QStringLiteral("Save Group, cannot export"),
                                    QStringLiteral("Please Save the group first!"));
        return;
    }
    // The group's files as saved: where it was read from or last saved to.
    ShowExportConGroup(
        m_program, m_groupFolder.isEmpty() ? m_program.core().paths.CONPath : m_groupFolder,
        groupFileName(GRPname, DescriptionFile), QStringLiteral("Export CON Group - ") + GRPname);
}

void ConEditor::CEPlaytest() {
    if (GRPname.isEmpty())
        return;
    platform::Prompts& prompts = m_program.prompts();
    const core::PathSettings& paths = m_program.core().paths;

    const QStringList scripts = scriptFileNames(GRPname);
    // A script that was not read has no text to test with.
    for (int tab = 0; tab < 4; ++tab)
        if (pane(tab)->isUnread()) {
            prompts.warn(kPlayTestTitle,
                         QStringLiteral("%1 was not read, so the group cannot be tested.\r"
                                        "The game was not started.")
                             .arg(scripts[tab]));
            return;
        }

    const core::Preferform& prefs = m_program.window<core::Preferform>();
    PlayTestChoices choices;
    choices.userMap = prefs.Check5->isChecked();
    choices.mapPath = prefs.Text1->text();
    choices.mapExists = core::FileExists(choices.mapPath);
    choices.fakePlayers = prefs.Check6->isChecked();
    choices.fakePlayersText = prefs.cmbBoxFake->currentText();
    const QString line = playTestCommandLine(scripts[GameTab], choices);
    const QString launcher = launch::PifLauncher(launch::LaunchKind::QuickLaunch,
                                                 m_program.share<launch::LaunchState>());
    QString error;
    // Nothing goes into the game folder for a game that cannot start.
    if (!launch::LauncherReady(launch::launchServices(m_program), launcher, line, &error)) {
        prompts.warn(kPlayTestTitle, error + QStringLiteral("\rThe game was not started."));
        return;
    }

    // The texts as they stand in the panes go into the game folder; the group's own files
    // stay as last saved. What goes in is recorded as a launch's, so the clean-up takes it out
    // and gives back the player's own files of those names.
    const launch::LaunchFiles files = launch::launchFiles(launch::launchServices(m_program));
    for (int tab = 0; tab < 4; ++tab) {
        if (!files.write(dosfs::join(paths.Duke3DPath, scripts[tab]),
                         core::textFileBytes(pane(tab)->Text()), &error)) {
            prompts.warn(kPlayTestTitle, error + QStringLiteral("\rThe game was not started."));
            return;
        }
    }

    const QString attachments = dosfs::join(paths.CONPath, GRPname);
    if (dosfs::isFolder(attachments))
        launch::launchCopyMatching(launch::launchServices(m_program), attachments,
                                   QStringLiteral("*"));

    if (!launch::StartLauncher(launch::launchServices(m_program), launcher, line, &error))
        prompts.warn(kPlayTestTitle, error + QStringLiteral("\rThe game was not started."));
}

} // namespace congroups
