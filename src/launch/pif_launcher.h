#pragma once

#include "launch/launch_state.h"

#include <QString>
#include <QStringList>

namespace launch {

// Every kind of launch and the launcher file that starts it.
enum class LaunchKind {
    SinglePlayerPlain,
    SinglePlayerWithSettings, // "Use Configuration Settings and Addons"
    DukeMatch,
    QuickLaunch,   // the quick launches and the CON group play test
    MapListLaunch, // double click on a map of the Maps page
    Build,
};

// The launcher file for a kind of launch: the DOS-box one when dosBox, else MS-DOS mode.
QString PifLauncher(LaunchKind kind, bool dosBox);
// The same, with the mode taken from the preference that steers that kind.
QString PifLauncher(LaunchKind kind, const LaunchState& state);
// The preference (DOS box or not) that steers a kind of launch.
bool dosBoxMode(LaunchKind kind, const LaunchState& state);

// The paths of the two run windows and the flags each clears before preparing and waits
// for before the launcher starts.
enum class RunPath {
    SinglePlayerPlain,
    SinglePlayerWithSettings,
    DukeMatchPlain,
    DukeMatchWithSettings
};

void clearStepFlags(LaunchStepFlags& flags, RunPath path);
bool stepFlagsReady(const LaunchStepFlags& flags, RunPath path);
// The steps the path waits for whose flags are still clear, named for the user, in the
// order the path runs them; empty when the launcher may start.
QStringList unfinishedSteps(const LaunchStepFlags& flags, RunPath path);

} // namespace launch
