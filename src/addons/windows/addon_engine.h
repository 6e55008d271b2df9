#pragma once

#include "addons/addon_merge.h"

#include <QString>
#include <QStringList>

namespace core {
class Program;
}

// The add-on engine's routines of the main window: the slot scan and the merge at launch.
namespace addons {

// Rescans the add-on folder and rebuilds the slots of the Add Ons page.
void LoadAddons(core::Program& program);
// Loads one add-on into the next slot; addpath is its folder, addname the folder's name.
void createaddon(core::Program& program, const QString& addpath, const QString& addname);

struct AddonMergeResult {
    bool merged = false;  // false: the add-on was skipped, the texts are unchanged
    QStringList problems; // what went wrong, one sentence each
};

// Merges the add-on of slot `addnumber` into the working CON texts, writes its extra CON
// files into the game folder and copies its sound files there. `used`: the markers add-ons
// merged before it in this launch took.
AddonMergeResult externaddonmake(core::Program& program, int addnumber,
                                 UsedMarkers* used = nullptr);
// Merges every ticked slot that holds a loaded add-on, in slot order. One message names every
// add-on that could not be merged, or not whole, and why; the others still go in.
void ApplyEnabledAddons(core::Program& program);

} // namespace addons
