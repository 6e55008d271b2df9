// TEMPORARY stand-ins until the level play list and demo steps land on main.
#include "launch/windows/levels_shim.h"

#include "core/windows/Program.h"
#include "platform/dosfs.h"

namespace launch {
void InstallLevelMaps(core::Program& program, const std::function<void()>&) { program.state().launch.flags.LevelMapsReady = true; }
void CopyMapMusic(core::Program&, const QString&, const QString&, const QString&) {}
void RemoveLevelMaps(core::Program&) {}
void InstallDemos(core::Program& program) { program.state().launch.flags.DemosReady = true; }
void promptfordemo(core::Program&) {}
void DeleteGameFiles(core::Program& program, const QString& pattern)
{
    platform::dosfs::removeMatching(program.core().paths.Duke3DPath, pattern);
}
} // namespace launch
