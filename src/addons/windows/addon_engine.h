#pragma once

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
// files into the game folder and copies its sound files there.
AddonMergeResult externaddonmake(core::Program& program, int addnumber);
// Merges every ticked slot that holds a loaded add-on, in slot order. An add-on that cannot
// be merged is skipped with a message naming it; the others still go in.
void ApplyEnabledAddons(core::Program& program);

} // namespace addons
