#pragma once

#include "launch/launcher_start.h"

#include <QString>

namespace core {
class Program;
}

// The preparation steps a launch runs on the main window's choices, shared by the run windows.
namespace launch {

// The game's switches from the main window's controls. A chosen user map's music and tiles are
// copied into the game folder.
void BuildSinglePlayerCommandLine(core::Program& program, QString& line);
void BuildDukeMatchCommandLine(core::Program& program, QString& line);
// The same switches, copying nothing: what a launch will hand the game, for checking first.
QString SinglePlayerSwitches(core::Program& program);
QString DukeMatchSwitches(core::Program& program);

// Whether the game folder's DUKE3D.CFG (and, with commitDat, COMMIT.DAT) were read, so a launch
// may write them; false, with the reason, before the launch changes anything.
bool GameTextsRead(core::Program& program, bool commitDat, QString* error);

// Applies the game parameter values and the enabled add-ons to the working CON texts and writes
// them to the game folder as DN3DGAME.CON, DN3DDEFS.CON and DN3DUSER.CON; sets ConFilesReady.
// False, with the reason, when a file cannot be written.
bool WriteModifiedConFiles(core::Program& program, QString* error);

// Installs the CON group chosen in the single-player or DukeMatch chooser and appends its
// switch to line. Sets ConFilesReady.
void InstallConGroupSP(core::Program& program, QString& line);
void InstallConGroupDM(core::Program& program, QString& line);

} // namespace launch
