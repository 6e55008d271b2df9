/*
 * Gathers the launch page's choices into plain structs, turns them into the game's switches, and
 * puts the CON files for a launch in place. Single-player and DukeMatch run alike: the widgets are
 * read into a struct, the line is built from it, and only the Build functions go on to copy a user
 * map's files. WriteModifiedConFiles and the InstallConGroup pair are two routes to the CON files
 * and share the flags in LaunchState. GameTextsRead only looks at buffers that were read earlier,
 * so it can run before either route.
 */
#include "launch/windows/launch_road.h"

#include "addons/windows/addon_engine.h"
#include "core/windows/Program.h"
#include "launch/commit_dat.h"
#include "launch/game_command_line.h"
#include "launch/launch_state.h"
#include "launch/windows/LaunchPage.h"
#include "launch/windows/levels_steps.h"
#include "params/windows/playerfrm.h"
#include "platform/dosfs.h"
#include "setupfile/cfg_file.h"
#include "setupfile/windows/GameSettingsTab.h"

namespace launch {

namespace dosfs = platform::dosfs;

namespace {

// The showProgress callback may be unset, and then the value is dropped.
void progress(core::Program& program, int value) {
    if (program.share<launch::LaunchState>().showProgress)
        program.share<launch::LaunchState>().showProgress(value);
}

// Takes one snapshot of the controls. Combo box indexes go through as they are, so -1 means
// nothing is selected.
SinglePlayerChoices singlePlayerChoices(core::Program& program) {
    const LaunchPage& lp = program.part<launch::LaunchPage>();
    const setupfile::LaunchGameSettings gs =
        program.part<setupfile::GameSettingsTab>().launchSettings();
    SinglePlayerChoices c;
    c.warp = lp.chkBoxWarp->isChecked();
    c.episodeIndex = lp.cmbEpisodesp->currentIndex();
    c.levelIndex = lp.cmbLevelsp->currentIndex();
    c.skillIndex = lp.cmbSkill->currentIndex();
    c.recordDemo = lp.chkboxR->isChecked();
    c.monsters = lp.chkBoxMonsters->isChecked();
    c.respawnIndex = lp.cmbRespawn->currentIndex();
    c.fakePlayers = gs.fakePlayers;
    c.fakePlayersText = gs.fakePlayersText;
    c.userMap = lp.chkboxUserMap->isChecked();
    // Of the two single-player map choosers, only the first supplies the user map.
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

// Replaces line outright, so it has to run before InstallConGroupSP, which appends to the same
// string.
void BuildSinglePlayerCommandLine(core::Program& program, QString& line) {
    const SinglePlayerChoices c = singlePlayerChoices(program);
    line = singlePlayerCommandLine(c);
    // Uses the snapshot the switches were built from, so the map named on the line and the files
    // copied belong together.
    if (usesUserMap(c))
        copyUserMapFiles(c.mapFolder, c.mapFile, levelOptions(program));
}

void BuildDukeMatchCommandLine(core::Program& program, QString& line) {
    const DukeMatchChoices c = dukeMatchChoices(program);
    line = dukeMatchCommandLine(c);
    if (usesUserMap(c))
        copyUserMapFiles(c.mapFolder, c.mapFile, levelOptions(program));
}

// Reads the controls afresh, so the result matches a later Build call only while the controls stay
// unchanged.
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
    // Callers that need only the yes or no may pass null.
    if (error)
        *error = reason;
    return false;
}

bool WriteModifiedConFiles(core::Program& program, QString* error) {
    LaunchState& launch = program.share<launch::LaunchState>();
    // Cleared first, so that any early return leaves the flag false.
    launch.flags.ConFilesReady = false;

    // Game parameter values into the user text.
    program.window<params::playerfrm>().makechanges();

    // Enabled add-ons into the three texts; sets AddonsApplied.
    addons::ApplyEnabledAddons(program);

    core::CoreState& c = program.core();
    // The buffers are held by reference and written only after both steps above have changed them.
    const struct {
        const core::TextBuffer& buffer;
        const char* name;
        int progressAfter;
    } files[] = {{c.buffers.GameBuffer, "DN3DGAME.CON", 83},
                 {c.buffers.DefsBuffer, "DN3DDEFS.CON", 85},
                 {c.buffers.UserBuffer, "DN3DUSER.CON", 90}};
    for (const auto& f : files) {
        // The first failure ends the loop, and files already written stay. If DN3DDEFS.CON fails,
        // DN3DGAME.CON is on disk and progress stands at 83.
        if (!f.buffer.writeFile(dosfs::join(c.paths.Duke3DPath, QLatin1String(f.name)), error))
            return false;
        progress(program, f.progressAfter);
    }
    launch.flags.ConFilesReady = true;
    return true;
}

// Passes the shared flags along with line, because the install reports through both.
void InstallConGroupSP(core::Program& program, QString& line) {
    const LaunchPage& lp = program.part<launch::LaunchPage>();
    installConGroup(lp.FilelistCONcgpsp->FileName(), lp.FilelistCONcgpsp->Path(),
                    program.core().paths.CONPath, program.core().paths.Duke3DPath, line,
                    program.share<launch::LaunchState>().flags,
                    launchCopy(launchServices(program)));
}

// Differs from the single-player version only in the chooser it reads.
void InstallConGroupDM(core::Program& program, QString& line) {
    const LaunchPage& lp = program.part<launch::LaunchPage>();
    installConGroup(lp.FilelistCONcgpdm->FileName(), lp.FilelistCONcgpdm->Path(),
                    program.core().paths.CONPath, program.core().paths.Duke3DPath, line,
                    program.share<launch::LaunchState>().flags,
                    launchCopy(launchServices(program)));
}

} // namespace launch
