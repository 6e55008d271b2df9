#pragma once

#include "launch/copy_report.h"
#include "launch/launch_files.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <array>

// The demo library (the game folder's demos subfolder), the three demo slots the game
// plays (demo1.dmo .. demo3.dmo) and keeping a freshly recorded demo.
namespace launch {

inline constexpr int kDemoSlots = 3;

// "demo1.dmo", "demo2.dmo", "demo3.dmo" for slot 0, 1, 2.
QString demoSlotFileName(int slot);
// The game folder's demos subfolder.
QString demoLibraryFolder(const QString& gameFolder);

// Items of each demo list: "None", then every entry of the library matching *.dmo,
// sub folders included (a folder named like a demo is listed too).
QStringList demoListItems(const QString& gameFolder);

// The selections stored for the three lists, applied in list order: the first value that
// is not a whole number, or that lies outside the list (below -1, or at or past itemCount),
// ends the selecting; the lists from there on stay without a selection. Returns the
// indexes of the lists that were selected.
QList<int> demoListSelections(const QStringList& storedValues, int itemCount);

// What one demo list shows at launch: its selected index (-1 none, 0 "None") and text.
struct DemoChoice {
    int index = -1;
    QString text;
};

// What the installer did with one slot.
enum class DemoInstall {
    Unchanged,    // nothing to install, or the chosen library entry is not a file
    Installed,    // the chosen library demo was copied over the slot's file
    NotInstalled, // the copy failed (told to missingFile): the slot's file stays as it was
    Removed,      // "None": the slot's file was taken out for the game
    NotRemoved,   // "None": the slot's file could not be taken out (why is in deleteFailures)
};

// Puts the chosen demos in place for a single-player game, through the launch record: a slot
// file the game folder holds is kept before it is replaced or, for "None", taken out, and
// comes back when the launch's files are undone. A failure to take one out adds which file
// and why to deleteFailures.
std::array<DemoInstall, kDemoSlots> installDemos(const QString& gameFolder,
                                                 const LaunchFiles& files,
                                                 const std::array<DemoChoice, kDemoSlots>& choices,
                                                 const CopyFailureReport& missingFile,
                                                 QStringList& deleteFailures);

// The library name under which a recorded demo is kept: the answer as it stands when it
// contains ".DMO" in any letter case, otherwise the answer followed by ".dmo".
// Empty for an empty answer.
QString demoStoreName(const QString& answer);
// Whether a kept demo may carry this name: it must stay inside the library folder.
bool isUsableDemoName(const QString& name);

// A recording that could not be kept in the library is noted by its content, so that no launch
// replaces the game folder's demo1.dmo while it still holds that recording without asking.
// The fingerprint of the game folder's demo1.dmo; empty when there is none.
QByteArray recordedDemoFingerprint(const QString& gameFolder);
// The note in noteFolder: written (false when it cannot be), read (empty when none), dropped.
bool writeUnsavedDemoNote(const QString& noteFolder, const QByteArray& fingerprint);
QByteArray unsavedDemoNote(const QString& noteFolder);
void dropUnsavedDemoNote(const QString& noteFolder);

} // namespace launch
