#pragma once

#include "launch/copy_report.h"

#include <QString>
#include <functional>

namespace core {
class Program;
}

// The launch road's share of the level play list, the demos and the game folder clean-up.
// FillDemoLists and CleanGameFolder are declared with the other start-up steps.
namespace launch {

// The "Missing File" box for a copy that failed.
MissingFileReport missingFileBox(core::Program& program);

// Copies every used play-list slot into the game folder as its level map, with its music
// when "Use MIDI for User Map if present" is ticked; advanceProgress runs once per map.
// Sets LevelMapsReady.
void InstallLevelMaps(core::Program& program, const std::function<void()>& advanceProgress = {});
void SetLevelMusic(core::Program& program, int episode, int level);
// The map's own music (folder/NAME.MID) into the game folder as `music`, when allowed.
void CopyMapMusic(core::Program& program, const QString& folder, const QString& file,
                  const QString& music);
// After the game: the level maps of the used slots and every *.mid of the game folder go.
// Sets LevelMapsReady when music files were deleted.
void RemoveLevelMaps(core::Program& program);

// The three chosen demos into the game folder as demo1..3.dmo. Sets DemosReady.
void InstallDemos(core::Program& program);
// After a recorded game: offers to keep demo1.dmo in the demo library under a name.
void promptfordemo(core::Program& program);

// Deletes the game folder's files matching pattern; silent.
void DeleteGameFiles(core::Program& program, const QString& pattern);
// Tools menu: "&Clean Up Game Directory" and "Restore &Original Configuration".
void mnuCleanUpGameDirectory_Click(core::Program& program);
void mnuRestoreCONs_Click(core::Program& program);

} // namespace launch
