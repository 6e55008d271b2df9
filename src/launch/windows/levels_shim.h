#pragma once

// TEMPORARY: the level play list and demo steps, until their own work lands on main.
#include <QString>
#include <functional>

namespace core {
class Program;
}

namespace launch {
void InstallLevelMaps(core::Program& program, const std::function<void()>& advanceProgress = {});
void CopyMapMusic(core::Program& program, const QString& folder, const QString& file,
                  const QString& music);
void RemoveLevelMaps(core::Program& program);
void InstallDemos(core::Program& program);
void promptfordemo(core::Program& program);
void DeleteGameFiles(core::Program& program, const QString& pattern);
} // namespace launch
