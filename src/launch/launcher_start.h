#pragma once

#include "core/core_state.h"
#include "launch/con_group_install.h"
#include "launch/copy_report.h"
#include "launch/launch_files.h"
#include "launch/launch_state.h"
#include "launch/level_install.h"

#include <QString>

namespace platform {
class ProgramStarter;
class Prompts;
} // namespace platform

// Starting a launcher and keeping the record of what a launch puts into the game folder: what
// the run windows, the map editor's round trip, the quick launches, the CON editor's play test
// and the add-on merge share.
namespace launch {

// What these need of the program: its folders and buffers, the launch state, the program
// starter and the message boxes.
struct LaunchServices {
    const core::CoreState& core;
    LaunchState& state;
    platform::ProgramStarter& starter;
    platform::Prompts& prompts;
};

// The program's parts as LaunchServices. P is the program object, which a logic header does
// not include.
template <class P> LaunchServices launchServices(P& program) {
    return {program.core(), program.template share<LaunchState>(), program.starter(),
            program.prompts()};
}

// The box for a copy that failed: "Missing File", or why the copy could not be written.
CopyFailureReport copyFailureBox(const LaunchServices& s);
// The record of what launches put into the current game folder for one game only.
LaunchFiles launchFiles(const LaunchServices& s);
// Copies into the game folder for a launch: recorded, to come out after the game; a failed
// copy is told in a box.
CheckedCopy launchCopy(const LaunchServices& s);
// Every entry of folder that matches pattern into the game folder under its own name, as
// launchCopy copies (an entry that is a folder is told as a failed copy).
void launchCopyMatching(const LaunchServices& s, const QString& folder, const QString& pattern);
// How maps and their music go into the current game folder; useMapMusic is the game settings'
// "Use MIDI for User Map if present".
LevelInstallOptions levelInstallOptions(const LaunchServices& s, bool useMapMusic);

// Whether the launcher can start its program on line (the launcher file, DOSBox, every folder
// fit for DOSBox's mount lines); asked before a launch copies or writes anything. False with a
// message for the user when not.
bool LauncherReady(const LaunchServices& s, const QString& launcher, const QString& line,
                   QString* error);

// For a network DukeMatch on this launcher: whether this computer hosts the game or joins a
// host, and on which port, as the launcher file sets up DOSBox's IPX; empty for any other
// launch, or when the launcher file cannot be read (starting it says why).
QString NetworkRole(const LaunchServices& s, const QString& launcher);

// Starts a launcher of the Pifs folder with the game folder current; false with a message for
// the user when it cannot be started.
bool StartLauncher(const LaunchServices& s, const QString& launcher, const QString& line,
                   QString* error);

} // namespace launch
