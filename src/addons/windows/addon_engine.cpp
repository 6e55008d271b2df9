/*
 * Scans the add-on folder into the slots of the page and, at launch, merges the ticked add-ons
 * into the working CON texts. LoadAddons empties the slots and calls createaddon for each folder
 * entry, with AddonCount as the cursor they share. ApplyEnabledAddons walks the same slots and
 * passes the ticked ones to externaddonmake. The widgets are part of the state: an enabled button
 * marks a loaded slot and its tag names the folder. A merge therefore needs a scan before it.
 */
#include "addons/windows/addon_engine.h"

#include "addons/addon_merge.h"
#include "addons/addon_slots.h"
#include "addons/addons_state.h"
#include "addons/windows/AddonsPage.h"
#include "core/file_helpers.h"
#include "core/windows/Preferform.h"
#include "core/windows/Program.h"
#include "core/windows/errors.h"
#include "core/windows/splash.h"
#include "core/windows/ui_helpers.h"
#include "launch/launch_state.h"
#include "launch/launcher_start.h"
#include "platform/dosfs.h"
#include "platform/gui/event_loop.h"
#include "platform/prompts.h"

#include <QFileInfo>
#include <exception>

namespace addons {

namespace dosfs = platform::dosfs;

namespace {

AddonsPage& page(core::Program& program) {
    return program.part<addons::AddonsPage>();
}

} // namespace

void LoadAddons(core::Program& program) {
    AddonsState& state = program.share<addons::AddonsState>();
    // createaddon increments before use, so -1 makes the first add-on slot 0. It is set ahead of
    // the early returns below, which then leave a page with no slot handed out.
    state.AddonCount = -1;
    AddonsPage& p = page(program);
    // A tick and the values set belong to their add-on, not to the slot it sat in: the rescan
    // may move add-ons to other slots, and a slot left without one is empty.
    QStringList ticked;
    // Keyed by the case-folded folder name, so a folder renamed from "MyMod" to "mymod" still
    // finds its values.
    QHash<QString, AddonVariableRow> values;
    for (int i = 0; i < kAddonSlots; ++i) {
        // Tick, tag and values have to be taken here, before the lines below wipe the slot. Slots
        // from kVariableRows on have no row of values to keep.
        if (p.AddonCommand[i]->isEnabled() && core::ticked(p.AddonEnabled[i]))
            ticked << p.tag(i);
        if (p.AddonCommand[i]->isEnabled() && i < kVariableRows)
            values.insert(p.tag(i).toCaseFolded(), state.AddonVariables[i]);
        p.AddonCommand[i]->setEnabled(false);
        p.AddonCommand[i]->setText(QStringLiteral("Empty"));
        p.setTag(i, QString());
        p.AddonEnabled[i]->setChecked(false);
        p.AddonEnabled[i]->setEnabled(false);
    }

    // An unset folder would otherwise list the current folder as add-ons.
    const QString folder = program.core().paths.AddonPath;
    if (folder.trimmed().isEmpty() || !dosfs::isFolder(folder))
        return;
    // A folder that exists but cannot be read is reported, whereas an unset or missing one just
    // leaves the slots empty.
    if (!QFileInfo(dosfs::resolve(folder)).isReadable()) {
        core::ReportNonFatalError(program, QStringLiteral("Load Addon Error: LDADD1"),
                                  program.core().ErrorStepCode);
        return;
    }
    for (const QString& name :
         dosfs::list(folder, QStringLiteral("*.*"), dosfs::Entries::FilesAndFolders)) {
        // Hidden entries are not add-ons, as a plain folder listing never shows them.
        if (name.startsWith(QLatin1Char('.')))
            continue;
        // Worked out beforehand because createaddon does the increment itself. An add-on that
        // fails keeps its number: if slot 2 fails, it stays disabled and the next entry goes into
        // slot 3.
        const int slot = state.AddonCount + 1;
        createaddon(program, dosfs::join(folder, name), name);
        // The count may run past the last slot, so the bound is tested before the array is
        // indexed.
        if (slot >= kAddonSlots || !p.AddonCommand[slot]->isEnabled())
            continue;
        p.AddonEnabled[slot]->setChecked(ticked.contains(name, Qt::CaseInsensitive));
        const auto before = values.constFind(name.toCaseFolded());
        // AddonHeader belongs to the add-on file read last, so the values have to be carried over
        // before the next createaddon.
        if (slot < kVariableRows && before != values.constEnd())
            keepValues(*before, state.AddonVariables[slot], state.AddonHeader.variableCount);
    }
}

// Takes the next slot number first and then loads the add-on into it. Failures are reported here
// and not passed on, so the caller tells success by the slot's button being enabled.
void createaddon(core::Program& program, const QString& addpath, const QString& addname) {
    AddonsState& state = program.share<addons::AddonsState>();
    const int slot = ++state.AddonCount;
    QString why;
    // Captures `why` by reference: the reason has to be filled in before the call.
    const auto fail = [&](const QString& step) {
        core::SetStep(program, step);
        core::ReportNonFatalError(program, QStringLiteral("Create Addon Error: CRADD1 "),
                                  program.core().ErrorStepCode +
                                      QStringLiteral("\rThe add-on \"%1\" in %2 was not loaded: %3")
                                          .arg(addname, addpath, why));
    };

    core::SetStep(program, QStringLiteral("FN"));
    // Lets waiting events run between add-ons, so the window can repaint during a long scan.
    platform::yieldToEventLoop();
    core::SetStep(program, QStringLiteral("FO"));
    const SlotLoad load = loadAddonSlot(state, slot, addpath, addname);
    if (!load.loaded()) {
        why = load.message;
        // Failing at FRK means FRH was passed, so the steps are set in the same order as on
        // success.
        if (load.failedStep == QLatin1String("FRK"))
            core::SetStep(program, QStringLiteral("FRH"));
        fail(load.failedStep);
        return;
    }
    core::SetStep(program, QStringLiteral("FRH"));
    core::SetStep(program, QStringLiteral("FRK"));

    core::SetStep(program, QStringLiteral("BTS"));
    // Slots run from 0 to kAddonSlots - 1. With 30 slots, a 31st add-on that loads gets here as
    // slot 30 and is turned away before the page is indexed.
    if (slot >= kAddonSlots) {
        why = QStringLiteral("all %1 slots are taken").arg(kAddonSlots);
        fail(QStringLiteral("BTS"));
        return;
    }
    try {
        AddonsPage& p = page(program);
        p.setTag(slot, addname);
        p.AddonCommand[slot]->setText(load.caption);
        if (core::ticked(program.window<core::Preferform>().showEMmess))
            core::loadingdisplay(program, load.caption, 23, core::CaptionPace::Addon);
        // Enabled last: if something above throws, the button stays disabled and the slot counts
        // as not loaded, even though its tag and caption are already set.
        p.AddonCommand[slot]->setEnabled(true);
        p.AddonEnabled[slot]->setEnabled(true);
    } catch (const std::exception& e) {
        why = QString::fromLocal8Bit(e.what());
        fail(QStringLiteral("BTS"));
    }
}

AddonMergeResult externaddonmake(core::Program& program, int addnumber, UsedMarkers* used) {
    AddonMergeResult result;
    AddonsState& state = program.share<addons::AddonsState>();
    core::CoreState& c = program.core();
    const QString tag = page(program).tag(addnumber);
    const QString addonFolder = dosfs::join(c.paths.AddonPath, tag);
    const QString path = addonFilePath(c.paths.AddonPath, tag);

    // The whole file is read and checked before any text changes, so a damaged or vanished
    // add-on leaves the working texts as they were.
    ReadError error;
    const auto file = readAddonFile(path, &error);
    if (!file) {
        result.problems << error.message;
        return result;
    }
    state.AddonHeader = file->header;
    const int count = file->header.variableCount;
    // The file is read afresh at launch and may have changed since the scan, so its present count
    // is checked against the slot's row before the row is read.
    if (!variablesFitSlot(addnumber, count)) {
        result.problems << QStringLiteral("%1 now declares %2 variables, which its slot cannot "
                                          "hold; load the add-ons again.")
                               .arg(path)
                               .arg(count);
        return result;
    }
    // The values come from the slot's row and not from the file just read, so changes made since
    // the scan go into the merge.
    QList<AddonVariable> variables;
    for (int i = 0; i < count; ++i)
        variables << state.AddonVariables[addnumber][i];

    // The merge works on these three copies, and the buffers are replaced together once it has
    // returned.
    QString game = c.buffers.GameBuffer.text();
    QString defs = c.buffers.DefsBuffer.text();
    QString user = c.buffers.UserBuffer.text();
    const AddonMerge merge = mergeAddon({game, defs, user}, *file, tag, variables, used);
    c.buffers.GameBuffer.setText(game);
    c.buffers.DefsBuffer.setText(defs);
    c.buffers.UserBuffer.setText(user);
    // Set before any file is written, so a failed write or a missing game folder is reported as an
    // incomplete merge and not as an add-on left out.
    result.merged = true;
    result.problems = merge.problems;

    // An unset game folder would put the files wherever the program happens to run.
    const bool gameFolderThere = dosfs::isFolder(c.paths.Duke3DPath);
    if (!gameFolderThere && !merge.extraFiles.isEmpty())
        result.problems << QStringLiteral("The game folder \"%1\" does not exist; the add-on's "
                                          "extra CON files were not written.")
                               .arg(c.paths.Duke3DPath);
    // Without extra files the missing folder adds no problem, but the sound files are skipped as
    // well.
    if (!gameFolderThere)
        return result;
    // Recorded as the launch's: the player's own files of these names come back after the game.
    const launch::LaunchFiles files = launch::launchFiles(launch::launchServices(program));
    for (const ExtraConFile& extra : merge.extraFiles) {
        // The buffer holds one extra file at a time and ends up with the last one. What goes to
        // disk is extra.bytes, not the buffer's text.
        c.buffers.XtraConBuffer.clear();
        c.buffers.XtraConBuffer.setText(extra.text);
        QString writeError;
        // A failed write is noted and the loop goes on with the next file.
        if (!files.write(dosfs::join(c.paths.Duke3DPath, extra.fileName), extra.bytes, &writeError))
            result.problems << writeError;
    }
    for (const QString& pattern : {QStringLiteral("*.VOC"), QStringLiteral("*.WAV")})
        launch::launchCopyMatching(launch::launchServices(program), addonFolder, pattern);
    return result;
}

void ApplyEnabledAddons(core::Program& program) {
    AddonsPage& p = page(program);
    const int last = std::min(program.share<addons::AddonsState>().AddonCount, kAddonSlots - 1);
    UsedMarkers used;
    QStringList report;
    for (int i = 0; i <= last; ++i) {
        // A slot that failed its last load holds no add-on, whatever its tick says.
        if (!core::ticked(p.AddonEnabled[i]) || !p.AddonCommand[i]->isEnabled())
            continue;
        const AddonMergeResult r = externaddonmake(program, i, &used);
        if (r.problems.isEmpty())
            continue;
        const QString name = p.AddonCommand[i]->text();
        report
            << (r.merged
                    ? QStringLiteral("The add-on \"%1\" was merged, but not all of it:").arg(name)
                    : QStringLiteral("The add-on \"%1\" was left out of this launch:").arg(name))
            << r.problems;
    }
    if (!report.isEmpty())
        program.prompts().warn(QStringLiteral("Addon"),
                               report.join(QLatin1Char('\r')) +
                                   QStringLiteral("\rThe launch goes on with the other add-ons."));
    // Marks the step as done, not as successful: it is set too when no slot was ticked or an
    // add-on was left out.
    program.share<launch::LaunchState>().flags.AddonsApplied = true;
}

} // namespace addons
