/*
 * Carries out the steps that put level maps, music and demos into the game folder and take them
 * out again, and asks the player where a recording or a clean-up needs an answer. The functions
 * mostly gather paths, ticks and choices from the program's windows, pass them to the launch
 * helpers and show what those report as undone. LaunchState carries what outlives a call: the play
 * list, the ready flags and the fingerprint of an unsaved demo. That fingerprint links
 * promptfordemo, which records a failed save, to MayReplaceRecordedDemo, which checks it before a
 * launch overwrites the recording.
 */
#include "launch/windows/levels_steps.h"

#include "core/file_helpers.h"
#include "core/messages.h"
#include "core/windows/Preferform.h"
#include "core/windows/Program.h"
#include "core/windows/ui_helpers.h"
#include "launch/cleanup.h"
#include "launch/demos.h"
#include "launch/launch_state.h"
#include "launch/level_install.h"
#include "launch/level_tables.h"
#include "launch/originals.h"
#include "launch/windows/LaunchPage.h"
#include "launch/windows/launch_steps.h"
#include "launch/windows/runduke.h"
#include "platform/dosfs.h"
#include "platform/prompts.h"
#include "setupfile/windows/GameSettingsTab.h"

namespace launch {

namespace dosfs = platform::dosfs;
using platform::Answer;
using platform::Buttons;
using platform::Icon;

namespace {

const QString& gameFolder(core::Program& program) {
    return program.core().paths.Duke3DPath;
}

LaunchPage& launchPage(core::Program& program) {
    return program.part<launch::LaunchPage>();
}

const QString kSaveDemoTitle = QStringLiteral("Save Demo?");

// Where the note of an unsaved recording is kept: the game folder's own folder in Back.
QString demoNoteFolder(core::Program& program) {
    return originalsFolder(program.core().BackPath, gameFolder(program), true).path;
}

// Both records have to go: MayReplaceRecordedDemo asks when either one matches, so a note left
// behind would bring the question back.
void forgetUnsavedDemo(core::Program& program) {
    program.share<launch::LaunchState>().unsavedDemo.clear();
    dropUnsavedDemoNote(demoNoteFolder(program));
}

} // namespace

namespace {

// An empty list means all went well and shows nothing, so callers can pass a result on unchecked.
// Several problems share one box, a line for each.
void reportUndone(core::Program& program, const QStringList& problems) {
    if (!problems.isEmpty())
        program.prompts().warn(QStringLiteral("Game folder not restored"),
                               problems.join(QLatin1Char('\r')));
}

} // namespace

LevelInstallOptions levelOptions(core::Program& program) {
    // The music tick is read afresh on each call, so a change in the game settings counts from the
    // next step on.
    return levelInstallOptions(
        launchServices(program),
        program.part<setupfile::GameSettingsTab>().launchSettings().useMapMusic);
}

void RemoveLaunchFiles(core::Program& program, const QStringList& patterns) {
    reportUndone(program, launchFiles(launchServices(program)).undo(patterns));
}

void GiveBackDisplacedFiles(core::Program& program, const QStringList& patterns) {
    reportUndone(program, launchFiles(launchServices(program)).giveBackDisplaced(patterns));
}

void GiveBackAfterUnfinishedLaunch(core::Program& program) {
    const LaunchFiles files = launchFilesFor(program.core().BackPath, gameFolder(program), false);
    const QStringList waiting = files.displaced();
    // Nothing displaced is the ordinary case, and it stays silent.
    if (waiting.isEmpty())
        return;
    const QStringList problems = files.giveBackDisplaced();
    // Asked again after the give-back, because only the difference tells what really returned. If
    // A.CON and B.CON were waiting and B.CON is still out, the message names A.CON alone, and the
    // problems follow in a box of their own.
    const QStringList stillOut = files.displaced();
    QStringList back;
    for (const QString& name : waiting)
        if (!stillOut.contains(name))
            back << dosfs::join(gameFolder(program), name);
    if (!back.isEmpty())
        program.prompts().message(
            QStringLiteral("Game folder restored"),
            QStringLiteral("The program ended before a launch was over. The game folder's own "
                           "files that launch had replaced are back in place:") +
                QLatin1Char('\r') + back.join(QLatin1Char('\r')));
    reportUndone(program, problems);
}

// ---- level play list ---------------------------------------------------------------

void InstallLevelMaps(core::Program& program, const std::function<void()>& advanceProgress) {
    LevelInstallOptions o = levelOptions(program);
    // Each map copied moves the shared progress display on, whichever run window installs.
    o.mapCopied = advanceProgress ? advanceProgress : [&program] {
        // A bar that was reset stands one below its minimum. Raising it to the minimum first makes
        // the first map count: with minimum 0 and value -1 the next value is 1, where a plain
        // increment would give 0.
        QProgressBar* bar = program.window<launch::runduke>().ProgressBar1;
        program.window<launch::runduke>().setProgress(qMax(bar->value(), bar->minimum()) + 1);
    };
    installLevelMaps(program.share<launch::LaunchState>().levelList, o);
    // RemoveLevelMaps sets this flag to true as well, so it tells that the step has run, not that
    // maps are in the folder.
    program.share<launch::LaunchState>().flags.LevelMapsReady = true;
}

void SetLevelMusic(core::Program& program, int episode, int level) {
    // The music choice goes straight into the shared play list entry, with the same options that
    // the map installation uses.
    setLevelMusic(program.share<launch::LaunchState>().levelList, episode, level,
                  levelOptions(program));
}

void CopyMapMusic(core::Program& program, const QString& folder, const QString& file,
                  const QString& music) {
    copyMapMusic(folder, file, music, levelOptions(program));
}

void RemoveLevelMaps(core::Program& program) {
    // Only what stands in the way of the removal is shown; the flag below is set either way.
    reportUndone(program, removeLevelMaps(launchFiles(launchServices(program))));
    program.share<launch::LaunchState>().flags.LevelMapsReady = true;
}

// ---- demos --------------------------------------------------------------------------

void FillDemoLists(core::Program& program) {
    LaunchPage& page = launchPage(program);
    // The folder is read once and every list gets the same items, so an index means the same demo
    // in each of them.
    const QStringList items = demoListItems(gameFolder(program));
    for (QComboBox* list : page.Demolist) {
        list->clear();
        list->addItems(items);
        list->setCurrentIndex(-1); // a list stays unselected until its stored choice applies
    }
    // A choice never stored takes the first-start value, as every other setting does.
    const QStringList stored = program.shell().storedDemoChoices();
    // Has to come after the lists are filled, since an index set on an empty combo box does not
    // take. The result is matched to the lists by position, so it must not be longer than
    // Demolist.
    const QList<int> selected = demoListSelections(stored, items.size());
    for (int k = 0; k < selected.size(); ++k)
        page.Demolist[k]->setCurrentIndex(selected[k]);
}

void InstallDemos(core::Program& program) {
    LaunchPage& page = launchPage(program);
    std::array<DemoChoice, kDemoSlots> choices;
    // Takes both index and text of each list before any file is touched, so the installation works
    // from plain values and not from widgets.
    for (int k = 0; k < kDemoSlots; ++k)
        choices[k] = {page.Demolist[k]->currentIndex(), page.Demolist[k]->currentText()};
    QStringList notRemoved;
    // Failures come back by two roads: copying reports through the box passed in, while files that
    // could not be removed are gathered in notRemoved and shown together afterwards.
    installDemos(gameFolder(program), launchFiles(launchServices(program)), choices,
                 copyFailureBox(launchServices(program)), notRemoved);
    core::ReportDeleteFailures(program.prompts(), QStringLiteral("Demo not installed"), notRemoved);
    // Set even when notRemoved has entries, so it marks the step as run rather than every demo as
    // installed.
    program.share<launch::LaunchState>().flags.DemosReady = true;
}

// Works in three stages: ask whether to keep the demo, settle on a name, then copy it to the
// library. Answering No, or giving no name, ends it with the recording left in place and no
// unsaved note written; the note is kept for a copy that was wanted and failed.
void promptfordemo(core::Program& program) {
    platform::Prompts& prompts = program.prompts();
    if (prompts.message(kSaveDemoTitle,
                        QStringLiteral("You have recorded a demo, do you wish to save it?"),
                        Buttons::YesNo) != Answer::Yes)
        return;
    const QString library = demoLibraryFolder(gameFolder(program));
    QString name;
    // Goes round until a usable name is either free or may be replaced. A refused name and a No to
    // replacing both lead back to the input box.
    for (;;) {
        const std::optional<QString> answer =
            prompts.inputText(QString(), QStringLiteral("Please enter a name for the Demo"));
        if (!answer || answer->isEmpty())
            return;
        // The checks below look at the name as it will be stored, not as it was typed, so they
        // agree with the file the copy writes.
        name = demoStoreName(*answer);
        if (!isUsableDemoName(name)) {
            prompts.warn(kSaveDemoTitle,
                         QStringLiteral("The name \"%1\" cannot be used: a demo name may not "
                                        "contain \\, / or :.")
                             .arg(name));
            continue;
        }
        if (!dosfs::exists(dosfs::join(library, name)))
            break;
        if (prompts.message(kSaveDemoTitle,
                            QStringLiteral("A demo named %1 is already in the demos folder, do you "
                                           "wish to replace it?")
                                .arg(name),
                            Buttons::YesNoDefaultNo, Icon::Question) == Answer::Yes)
            break;
    }
    // The library folder is made when missing so that the first demo kept has a home.
    const QString recorded = dosfs::join(gameFolder(program), demoSlotFileName(0));
    // The folder is made only when there is a recording to put in it; without one, no empty
    // library is left behind.
    if (dosfs::isFile(recorded))
        dosfs::makeFolder(library);
    const QString target = dosfs::join(library, name);
    QString reason;
    if (dosfs::copyFile(recorded, target, &reason)) {
        // The recording is now in the library, so an older warning about it no longer holds and a
        // launch may replace the file without asking.
        forgetUnsavedDemo(program);
        return;
    }
    // A failed copy has two meanings. With the recording gone there is nothing left to protect, so
    // the failure is reported and no note is made; otherwise the code below marks the file as
    // unsaved.
    if (!dosfs::isFile(recorded)) {
        core::ReportCopyFailure(prompts, recorded, target, reason);
        return;
    }
    const QByteArray fingerprint = recordedDemoFingerprint(gameFolder(program));
    // Kept in memory for this run and written to a note for the next, so the recording is still
    // known after the program restarts.
    program.share<launch::LaunchState>().unsavedDemo = fingerprint;
    writeUnsavedDemoNote(demoNoteFolder(program), fingerprint);
    // Named as the player finds it on disk (DOSBox creates it in capitals).
    prompts.warn(QStringLiteral("Demo not saved"),
                 QStringLiteral("The demo could not be saved as %1: %2").arg(target, reason) +
                     QLatin1Char('\r') +
                     QStringLiteral("It is still in the game folder as %1. No launch replaces it "
                                    "without asking first.")
                         .arg(dosfs::resolve(recorded)));
}

bool MayReplaceRecordedDemo(core::Program& program) {
    const QByteArray now = recordedDemoFingerprint(gameFolder(program));
    // The empty test comes first for a reason: with nothing unsaved the remembered fingerprint is
    // empty too, and a folder without a recording would seem to match it. Otherwise the question
    // comes only for the very recording that failed: if X was noted and the file now gives Y, the
    // launch goes on unasked.
    if (now.isEmpty() || (now != program.share<launch::LaunchState>().unsavedDemo &&
                          now != unsavedDemoNote(demoNoteFolder(program))))
        return true;
    const QString recorded = dosfs::resolve(dosfs::join(gameFolder(program), demoSlotFileName(0)));
    if (program.prompts().message(
            QStringLiteral("Unsaved Demo"),
            QStringLiteral("%1 holds a recorded demo that could not be saved. This launch replaces "
                           "it. Do you wish to go on and lose that demo?")
                .arg(recorded),
            Buttons::YesNoDefaultNo, Icon::Question) != Answer::Yes)
        return false;
    // Having agreed to lose this recording, the player is not asked about it again. After a No
    // both records stay, and the next launch asks once more.
    forgetUnsavedDemo(program);
    return true;
}

// ---- clean-up and restore -------------------------------------------------------------

void CleanGameFolder(core::Program& program) {
    // Asks nothing itself: the ticks in the preferences window decide what goes. The menu command
    // puts its question first and then calls this.
    const core::Preferform& pref = program.window<core::Preferform>();
    CleanupChoices choices;
    choices.maps = core::ticked(pref.Check2);
    choices.cons = core::ticked(pref.Check3);
    choices.rts = core::ticked(pref.Check4);
    choices.music = core::ticked(pref.Check7);
    choices.sounds = core::ticked(pref.Check8);
    const QString& back = program.core().BackPath;
    // Files that could not be put right come back as a list for reportUndone, while failed copies
    // show through the box passed as the last argument.
    reportUndone(program, cleanGameFolder(gameFolder(program),
                                          originalsFolder(back, gameFolder(program), false).path,
                                          launchFilesFor(back, gameFolder(program), false), choices,
                                          copyFailureBox(launchServices(program))));
}

void mnuCleanUpGameDirectory_Click(core::Program& program) {
    const QString title = QStringLiteral("Clean up game directory!");
    // No is the default button, so pressing Enter by habit deletes nothing.
    if (program.prompts().message(title,
                                  QStringLiteral("You are about to delete files from the game "
                                                 "directory, do you wish to proceed?"),
                                  Buttons::YesNoDefaultNo, Icon::Question) != Answer::Yes)
        return;
    CleanGameFolder(program);
    program.prompts().message(title, QStringLiteral("Directory cleaned! Press Ok to continue..."));
}

void mnuRestoreCONs_Click(core::Program& program) {
    const QString title = QStringLiteral("Retore Configuration");
    // Any answer but Yes leaves before a file is copied, and the shell's buffers are then not read
    // again either.
    if (program.prompts().message(title,
                                  QStringLiteral("This will copy the backup of the original game "
                                                 "files, do you wish to proceed?"),
                                  Buttons::YesNoDefaultNo, Icon::Question) != Answer::Yes)
        return;
    restoreFromBack(originalsFolder(program.core().BackPath, gameFolder(program), false).path,
                    gameFolder(program), originalConfigurationNames(),
                    copyFailureBox(launchServices(program)));
    program.prompts().message(title, QStringLiteral("Original Game configuration restored!"));
    program.shell().readBuffers();
}

} // namespace launch
