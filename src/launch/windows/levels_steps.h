#pragma once

#include "launch/launcher_start.h"

#include <QString>
#include <functional>

namespace core {
class Program;
}

// The launch road's share of the level play list, the demos and the game folder clean-up.
// FillDemoLists and CleanGameFolder are declared with the other start-up steps.
namespace launch {

// How maps and their music go into the game folder, with the game settings' "Use MIDI for User
// Map if present".
LevelInstallOptions levelOptions(core::Program& program);
// Takes out of the game folder what launches installed for one game only whose names match
// patterns (all when empty), giving back the files they displaced; says what could not be done.
void RemoveLaunchFiles(core::Program& program, const QStringList& patterns = {});
// The game folder's own files that launches displaced come back, and what launches installed
// under patterns goes; says what could not be done.
void GiveBackDisplacedFiles(core::Program& program, const QStringList& patterns = {});

// Copies every used play-list slot into the game folder as its level map, with its music
// when "Use MIDI for User Map if present" is ticked; advanceProgress runs once per map.
// Sets LevelMapsReady.
void InstallLevelMaps(core::Program& program, const std::function<void()>& advanceProgress = {});
void SetLevelMusic(core::Program& program, int episode, int level);
// The map's own music (folder/NAME.MID) into the game folder as `music`, when allowed.
void CopyMapMusic(core::Program& program, const QString& folder, const QString& file,
                  const QString& music);
// After the game: the level maps launches put in go and the player's own come back. Sets
// LevelMapsReady.
void RemoveLevelMaps(core::Program& program);

// The three chosen demos into the game folder as demo1..3.dmo. Sets DemosReady.
void InstallDemos(core::Program& program);
// After a recorded game: offers to keep demo1.dmo in the demo library under a name. A demo
// that cannot be kept is said so, with where it still is, and noted as unsaved.
void promptfordemo(core::Program& program);
// Before a launch that replaces the game folder's demo1.dmo: when that still holds a recording
// that could not be saved, asks whether to go on. False when the player says no.
bool MayReplaceRecordedDemo(core::Program& program);

// Tools menu: "&Clean Up Game Directory" and "Restore &Original Configuration".
void mnuCleanUpGameDirectory_Click(core::Program& program);
void mnuRestoreCONs_Click(core::Program& program);

} // namespace launch
