#include "launch/windows/launch_road.h"

#include "addons/windows/addon_engine.h"
#include "core/windows/Program.h"
#include "launch/commit_dat.h"
#include "launch/game_command_line.h"
#include "launch/launch_state.h"
#include "launch/pif_launcher.h"
#include "launch/rts_drive.h"
#include "launch/windows/LaunchPage.h"
#include "launch/windows/levels_steps.h"
#include "maps/map_tiles.h"
#include "params/windows/playerfrm.h"
#include "platform/dos_launch.h"
#include "platform/dosfs.h"
#include "platform/program_starter.h"
#include "platform/prompts.h"
#include "setupfile/cfg_file.h"
#include "setupfile/windows/GameSettingsTab.h"
#include "setupfile/windows/game_cfg_write.h"

#include <QDir>
#include <QFileInfo>

namespace launch {

namespace dosfs = platform::dosfs;

CheckedCopy launchCopy(core::Program& program) {
    return [&program, files = launchFiles(program)](const QString& source,
                                                     const QString& destination) {
        files.copy(source, destination, copyFailureBox(program));
    };
}

namespace {

// The user map's own music becomes the game's "dethtoll.mid" and its tiles the game's tiles.
void copyUserMapFiles(core::Program& program, const QString& folder, const QString& file) {
    CopyMapMusic(program, folder + QLatin1Char('/'), file, QStringLiteral("dethtoll.mid"));
    maps::CopyMapTiles(folder, file, program.core().paths.Duke3DPath, launchCopy(program));
}

void progress(core::Program& program, int value) {
    if (program.share<launch::LaunchState>().showProgress)
        program.share<launch::LaunchState>().showProgress(value);
}

} // namespace

namespace {

SinglePlayerChoices singlePlayerChoices(core::Program& program) {
    const LaunchPage& lp = program.part<launch::LaunchPage>();
    const setupfile::GameSettingsTab& gs = program.part<setupfile::GameSettingsTab>();
    SinglePlayerChoices c;
    c.warp = lp.chkBoxWarp->isChecked();
    c.episodeIndex = lp.cmbEpisodesp->currentIndex();
    c.levelIndex = lp.cmbLevelsp->currentIndex();
    c.skillIndex = lp.cmbSkill->currentIndex();
    c.recordDemo = lp.chkboxR->isChecked();
    c.monsters = lp.chkBoxMonsters->isChecked();
    c.respawnIndex = lp.cmbRespawn->currentIndex();
    c.fakePlayers = gs.chkBoxFake->isChecked();
    c.fakePlayersText = gs.cmbBoxFake->currentText();
    c.userMap = lp.chkboxUserMap->isChecked();
    c.mapFolder = lp.FileListMAPsp[0]->Path();
    c.mapFile = lp.FileListMAPsp[0]->FileName();
    return c;
}

DukeMatchChoices dukeMatchChoices(core::Program& program) {
    const LaunchPage& lp = program.part<launch::LaunchPage>();
    DukeMatchChoices c;
    c.userMap = lp.Check5->isChecked();
    c.mapFolder = lp.FileListMAPdm->Path();
    c.mapFile = lp.FileListMAPdm->FileName();
    return c;
}

} // namespace

void BuildSinglePlayerCommandLine(core::Program& program, QString& line) {
    const SinglePlayerChoices c = singlePlayerChoices(program);
    line = singlePlayerCommandLine(c);
    if (usesUserMap(c))
        copyUserMapFiles(program, c.mapFolder, c.mapFile);
}

void BuildDukeMatchCommandLine(core::Program& program, QString& line) {
    const DukeMatchChoices c = dukeMatchChoices(program);
    line = dukeMatchCommandLine(c);
    if (usesUserMap(c))
        copyUserMapFiles(program, c.mapFolder, c.mapFile);
}

QString SinglePlayerSwitches(core::Program& program) {
    return singlePlayerCommandLine(singlePlayerChoices(program));
}

QString DukeMatchSwitches(core::Program& program) {
    return dukeMatchCommandLine(dukeMatchChoices(program));
}

bool GameTextsRead(core::Program& program, bool commitDat, QString* error) {
    const core::CoreState& c = program.core();
    QString reason;
    if (!c.buffers.DukeCFGBuffer.isRead())
        reason = setupfile::noDukeCfgMessage(c.paths.Duke3DPath);
    else if (commitDat && !c.buffers.commitdatbuffer.isRead())
        reason = noCommitDatMessage(c.paths.Duke3DPath);
    if (reason.isEmpty())
        return true;
    if (error)
        *error = reason;
    return false;
}

bool WriteDukeCfgStep(core::Program& program, QString* error) {
    if (!setupfile::WriteGameCfg(program, error))
        return false;
    program.share<launch::LaunchState>().flags.CfgWritten = true;
    return true;
}

bool WriteModifiedConFiles(core::Program& program, QString* error) {
    LaunchState& launch = program.share<launch::LaunchState>();
    launch.flags.ConFilesReady = false;

    // Game parameter values into the user text.
    program.window<params::playerfrm>().makechanges();

    // Enabled add-ons into the three texts; sets AddonsApplied.
    addons::ApplyEnabledAddons(program);

    core::CoreState& c = program.core();
    const struct {
        const core::TextBuffer& buffer;
        const char* name;
        int progressAfter;
    } files[] = {{c.buffers.GameBuffer, "DN3DGAME.CON", 83},
                 {c.buffers.DefsBuffer, "DN3DDEFS.CON", 85},
                 {c.buffers.UserBuffer, "DN3DUSER.CON", 90}};
    for (const auto& f : files) {
        if (!f.buffer.writeFile(dosfs::join(c.paths.Duke3DPath, QLatin1String(f.name)), error))
            return false;
        progress(program, f.progressAfter);
    }
    launch.flags.ConFilesReady = true;
    return true;
}

void InstallConGroupSP(core::Program& program, QString& line) {
    const LaunchPage& lp = program.part<launch::LaunchPage>();
    installConGroup(lp.FilelistCONcgpsp->FileName(), lp.FilelistCONcgpsp->Path(),
                    program.core().paths.CONPath, program.core().paths.Duke3DPath, line,
                    program.share<launch::LaunchState>().flags, launchCopy(program));
}

void InstallConGroupDM(core::Program& program, QString& line) {
    const LaunchPage& lp = program.part<launch::LaunchPage>();
    installConGroup(lp.FilelistCONcgpdm->FileName(), lp.FilelistCONcgpdm->Path(),
                    program.core().paths.CONPath, program.core().paths.Duke3DPath, line,
                    program.share<launch::LaunchState>().flags, launchCopy(program));
}

namespace {

// What the starter is asked for: launcher on line in the game folder, with the RTS drive and,
// for a network DukeMatch, DOSBox's IPX. Empty, with the reason, when the RTS file's name does
// not fit DOS; warnRts shows the box for an RTS file the game will not find.
std::optional<platform::LaunchRequest> launchRequest(core::Program& program,
                                                     const QString& launcher, const QString& line,
                                                     bool warnRts, QString* error) {
    const core::CoreState& c = program.core();
    platform::LaunchRequest request{dosfs::join(c.PifsPath, launcher), line, c.paths.Duke3DPath, {}};
    const auto is = [&launcher](LaunchKind kind) {
        return launcher.compare(PifLauncher(kind, true), Qt::CaseInsensitive) == 0 ||
               launcher.compare(PifLauncher(kind, false), Qt::CaseInsensitive) == 0;
    };
    // The map editor reads no RTS file.
    const bool game = !is(LaunchKind::Build);
    // An RTS file chosen now must have a name DOS can open.
    const QString rts = program.share<launch::LaunchState>().rtsFile;
    const QString rtsProblem =
        rts.isEmpty() ? QString() : platform::doslaunch::dosNameProblem(QFileInfo(rts).fileName());
    if (game && !rtsProblem.isEmpty()) {
        if (error)
            *error = QStringLiteral("The RTS file %1 cannot be opened by the game: its name %2. "
                                    "Rename the file and choose it again.")
                         .arg(rts, rtsProblem);
        return std::nullopt;
    }
    // An RTS file outside the game folder is named in DUKE3D.CFG on a drive of its own,
    // whichever launch wrote the name.
    if (game) {
        const RtsDrive drive =
            rtsDriveFor(c.buffers.DukeCFGBuffer.text(), program.share<launch::LaunchState>().rtsDriveFolder);
        if (!drive.folder.isEmpty())
            request.fixedDrives.append({QChar(platform::doslaunch::kRtsDrive), drive.folder});
        else if (warnRts && !drive.problem.isEmpty())
            program.prompts().warn(QStringLiteral("RTS File Not Found"), drive.problem);
    }
    request.network =
        is(LaunchKind::DukeMatch) && isNetworkConnection(c.buffers.commitdatbuffer.text());
    return request;
}

} // namespace

bool LauncherReady(core::Program& program, const QString& launcher, const QString& line,
                   QString* error) {
    const auto request = launchRequest(program, launcher, line, false, error);
    return request && program.starter().check(*request, error);
}

QString NetworkRole(core::Program& program, const QString& launcher) {
    const core::CoreState& c = program.core();
    const bool dukeMatch =
        launcher.compare(PifLauncher(LaunchKind::DukeMatch, true), Qt::CaseInsensitive) == 0 ||
        launcher.compare(PifLauncher(LaunchKind::DukeMatch, false), Qt::CaseInsensitive) == 0;
    if (!dukeMatch || !isNetworkConnection(c.buffers.commitdatbuffer.text()))
        return {};
    const QString path = dosfs::resolve(dosfs::join(c.PifsPath, launcher));
    const std::optional<QByteArray> text = dosfs::readFile(path);
    const auto settings =
        text ? platform::doslaunch::parseLauncher(*text, path, nullptr) : std::nullopt;
    if (!settings)
        return {};
    if (settings->ipxHost.isEmpty())
        return QStringLiteral("This computer neither hosts nor joins a network game: the IPX "
                              "line of the launcher file %1 is empty.")
            .arg(QFileInfo(path).fileName());
    if (settings->ipxHost.compare(QLatin1String("Host"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("This computer hosts the network game on UDP port %1; the other "
                              "players join it.")
            .arg(settings->ipxPort);
    return QStringLiteral("This computer joins the network game hosted by %1 on UDP port %2; "
                          "the host must have started first.")
        .arg(settings->ipxHost)
        .arg(settings->ipxPort);
}

bool StartLauncher(core::Program& program, const QString& launcher, const QString& line,
                   QString* error) {
    const auto request = launchRequest(program, launcher, line, true, error);
    if (!request)
        return false;
    QDir::setCurrent(dosfs::resolve(program.core().paths.Duke3DPath));
    return program.starter().start(*request, error);
}

} // namespace launch

namespace launch {

void CopyUserMapFiles(core::Program& program, const QString& folder, const QString& file) {
    copyUserMapFiles(program, folder, file);
}

} // namespace launch
