#pragma once

#include "launch/copy_report.h"
#include "launch/launch_files.h"

#include <QString>
#include <QStringList>

// Clearing what launches and play tests leave in the game folder, and putting the game's
// own files back from the program's Back folder.
namespace launch {

// The clean-up check boxes of the preferences.
struct CleanupChoices {
    bool maps = false;   // "*.MAP"
    bool cons = false;   // "*.CON"
    bool rts = false;    // "*.RTS"
    bool music = false;  // the music files launches put there (never the player's own)
    bool sounds = false; // "*.VOC", then "*.WAV"
};

// The patterns deleted for the ticked boxes, in the order they are deleted. Music is not
// among them: only what launches put there goes (LaunchFiles).
QStringList cleanupPatterns(const CleanupChoices& choices);

// The files the clean-up puts back from Back: user.con, defs.con, game.con, Duke.rts.
QStringList cleanupRestoreNames();
// The files "Restore Original Configuration" puts back: the four above, Duke3d.cfg and
// commit.dat (a launch rewrites its connection lines).
QStringList originalConfigurationNames();

// Deletes every file of the game folder matching pattern, sparing the names in `keep`
// (ignoring letter case). Failures, no match included, are silent. Returns how many went.
int deleteGameFiles(const QString& gameFolder, const QString& pattern,
                    const QStringList& keep = {});

// Copies each name from backFolder into the game folder, replacing the file there.
// Only what Back holds is copied: a name Back lacks is reported once to missingFile (with
// its Back path) and the game folder's file of that name stays as it is.
// Returns the names that Back lacks.
QStringList restoreFromBack(const QString& backFolder, const QString& gameFolder,
                            const QStringList& names, const CopyFailureReport& missingFile);

// The whole clean-up: the tile files launches installed (and, with the music box, their
// music) come out and the game folder's own files they displaced come back; then the ticked
// patterns, then the clean-up's files back from Back. A game file that Back cannot give back is
// not deleted by the patterns either, so the game never loses its own script or RTS file to a
// clean-up. Returns what launches left that could not be undone (LaunchFiles::undo).
QStringList cleanGameFolder(const QString& gameFolder, const QString& backFolder,
                            const LaunchFiles& launchFiles, const CleanupChoices& choices,
                            const CopyFailureReport& missingFile);

// Patterns of the files launches installed that the clean-up takes out.
QStringList launchFilesCleanedUp(const CleanupChoices& choices);

} // namespace launch
