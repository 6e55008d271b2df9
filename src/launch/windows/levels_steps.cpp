#include "launch/windows/levels_steps.h"

#include "core/windows/Program.h"
#include "core/windows/startup_steps.h"
#include "platform/dosfs.h"

// Demo lists, the level play list and the game folder clean-up come with the level play list
// and demos. Until then a launch installs no level maps or demos, and copies no map music.
namespace launch {

void FillDemoLists(core::Program&) {}
void CleanGameFolder(core::Program&) {}

void InstallLevelMaps(core::Program& program, const std::function<void()>&) {
    program.state().launch.flags.LevelMapsReady = true;
}
void CopyMapMusic(core::Program&, const QString&, const QString&, const QString&) {}
void RemoveLevelMaps(core::Program&) {}
void InstallDemos(core::Program& program) {
    program.state().launch.flags.DemosReady = true;
}
void promptfordemo(core::Program&) {}
void DeleteGameFiles(core::Program& program, const QString& pattern) {
    platform::dosfs::removeMatching(program.core().paths.Duke3DPath, pattern);
}

} // namespace launch
