#pragma once

#include "launch/con_group_install.h"

#include <QString>

namespace core {
class Program;
}

// The preparation steps a launch runs on the main window's choices, shared by the run windows.
namespace launch {

// Copies into the game folder for a launch: music and tile files are recorded, to come out
// after the game (LaunchFiles); a failed copy is told in a box.
CheckedCopy launchCopy(core::Program& program);

// The game's switches from the main window's controls. A chosen user map's music and tiles are
// copied into the game folder.
void BuildSinglePlayerCommandLine(core::Program& program, QString& line);
void BuildDukeMatchCommandLine(core::Program& program, QString& line);
// The same switches, copying nothing: what a launch will hand the game, for checking first.
QString SinglePlayerSwitches(core::Program& program);
QString DukeMatchSwitches(core::Program& program);

// A user map's own music (as dethtoll.mid, when the game settings allow) and its tile files
// into the game folder, as every launch on a user map does.
void CopyUserMapFiles(core::Program& program, const QString& folder, const QString& file);

// Whether the game folder's DUKE3D.CFG (and, with commitDat, COMMIT.DAT) were read, so a launch
// may write them; false, with the reason, before the launch changes anything.
bool GameTextsRead(core::Program& program, bool commitDat, QString* error);

// Writes the DUKE3D.CFG buffer to the game folder and sets CfgWritten; false, with the reason,
// when the file cannot be written.
bool WriteDukeCfgStep(core::Program& program, QString* error);

// Applies the game parameter values and the enabled add-ons to the working CON texts and writes
// them to the game folder as DN3DGAME.CON, DN3DDEFS.CON and DN3DUSER.CON; sets ConFilesReady.
// False, with the reason, when a file cannot be written.
bool WriteModifiedConFiles(core::Program& program, QString* error);

// Installs the CON group chosen in the single-player or DukeMatch chooser and appends its
// switch to line. Sets ConFilesReady.
void InstallConGroupSP(core::Program& program, QString& line);
void InstallConGroupDM(core::Program& program, QString& line);

// Whether the launcher can start its program on line (the launcher file, DOSBox, every folder
// fit for DOSBox's mount lines); asked before a launch copies or writes anything. False with a
// message for the user when not.
bool LauncherReady(core::Program& program, const QString& launcher, const QString& line,
                   QString* error);

// For a network DukeMatch on this launcher: whether this computer hosts the game or joins a
// host, and on which port, as the launcher file sets up DOSBox's IPX; empty for any other
// launch, or when the launcher file cannot be read (starting it says why).
QString NetworkRole(core::Program& program, const QString& launcher);

// Starts a launcher of the Pifs folder with the game folder current; false with a message for
// the user when it cannot be started.
bool StartLauncher(core::Program& program, const QString& launcher, const QString& line,
                   QString* error);

} // namespace launch
