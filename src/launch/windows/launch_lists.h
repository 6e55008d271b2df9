#pragma once

#include "launch/windows/launch_steps.h"

namespace core {
class Program;
struct PathSettings;
} // namespace core

// The main window's fixed lists and its eight file choosers (FillFixedLists and
// SetListFolders are start-up steps, declared with the others).
namespace launch {

// Points every chooser at its folder setting: drive, folder and file list in turn. Reports a
// folder that cannot be shown in the list update box (while error messages are on).
void RefreshFileLists(core::Program& program);
// Moves each chooser whose folder setting differs from before to the folder it now names.
void FollowFolderSettings(core::Program& program, const core::PathSettings& before);
// Reads every folder and file list again and shows each chooser's selection in its text box.
void RefreshAllLists(core::Program& program);

} // namespace launch
