#pragma once

#include "launch/copy_report.h"
#include "launch/launch_files.h"

#include <QString>
#include <QStringList>

// Clearing what launches and play tests leave in the game folder, and putting the game's
// own files back from the program's Back folder.
namespace launch {

// The clean-up check boxes of the preferences. Each takes out only what the program put into
// the game folder under its patterns; the player's own files stay.
struct CleanupChoices {
    bool maps = false;   // "*.MAP"
    bool cons = false;   // "*.CON"
    bool rts = false;    // "*.RTS"
    bool music = false;  // "*.MID"
    bool sounds = false; // "*.VOC", then "*.WAV"
};

// The patterns of the ticked boxes, in the order of the boxes.
QStringList cleanupPatterns(const CleanupChoices& choices);

// The working scripts a launch with settings and add-ons writes into the game folder.
QStringList workingConFileNames();

// The files the clean-up puts back from Back: user.con, defs.con, game.con, Duke.rts.
QStringList cleanupRestoreNames();
// The files "Restore Original Configuration" puts back: the four above, Duke3d.cfg and
// commit.dat (a launch rewrites its connection lines).
QStringList originalConfigurationNames();

// Copies each name from backFolder into the game folder, replacing the file there.
// Only what Back holds is copied: a name Back lacks is reported once to missingFile (with
// its Back path) and the game folder's file of that name stays as it is.
// Returns the names that Back lacks.
QStringList restoreFromBack(const QString& backFolder, const QString& gameFolder,
                            const QStringList& names, const CopyFailureReport& missingFile);

// The whole clean-up: what launches installed under the ticked boxes' patterns (and every tile
// file they installed) comes out and the game folder's own files they displaced come back; the
// "*.CON" box also takes the working scripts; then the clean-up's files come back from Back.
// Returns what could not be undone or deleted, one sentence each (LaunchFiles::undo).
QStringList cleanGameFolder(const QString& gameFolder, const QString& backFolder,
                            const LaunchFiles& launchFiles, const CleanupChoices& choices,
                            const CopyFailureReport& missingFile);

} // namespace launch
