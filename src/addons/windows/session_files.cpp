/*
 * Turns the current parameter values, ticked add-ons and level list into a session file and back.
 * Saving collects them with currentSession and writes the composed bytes; loading reads and parses
 * the whole file before apply changes anything. Parameter values are stored as a bare sequence, so
 * both directions depend on walkPresets visiting the presets in the same order. The menu handlers
 * add the file dialogs and the warnings, and the default session is an ordinary one at a fixed
 * path.
 */
#include "addons/windows/session_files.h"

#include "addons/addon_file.h"
#include "addons/addons_state.h"
#include "addons/session_file.h"
#include "addons/windows/AddonsPage.h"
#include "core/file_limits.h"
#include "core/windows/Program.h"
#include "core/windows/ui_helpers.h"
#include "launch/launch_state.h"
#include "params/dat_preset.h"
#include "params/params_state.h"
#include "params/windows/playerfrm.h"
#include "platform/dosfs.h"
#include "platform/prompts.h"

#include <algorithm>
#include <array>

namespace addons {

namespace dosfs = platform::dosfs;

namespace {

const QString kSaveTitle = QStringLiteral("Save Session");
const QString kOpenTitle = QStringLiteral("Open Session");
const QString kDefaultTitle = QStringLiteral("Set the Current Session As Default");
const QString kFilter = QStringLiteral("Session Files (*.bvl *.BVL *.Bvl)");
// The endings kFilter lists, the one added to a name first.
const std::array<QString, 3> kSessionSuffixes = {QStringLiteral(".bvl"), QStringLiteral(".BVL"),
                                                 QStringLiteral(".Bvl")};

// The slots a session looks at: those up to the last one handed out that hold a loaded
// add-on. A slot whose last load failed may still carry an old tag and tick.
QList<int> loadedSlots(core::Program& program) {
    // The last slot is cut to the array because AddonCount can run past it; at -1 the loop does
    // not run and the result is empty. The tag has to be there too, since it is what a session
    // stores to find the add-on again.
    AddonsPage& page = program.part<addons::AddonsPage>();
    const int last = std::min(program.share<addons::AddonsState>().AddonCount, kAddonSlots - 1);
    QList<int> found;
    for (int i = 0; i <= last; ++i)
        if (page.AddonCommand[i]->isEnabled() && !page.tag(i).isEmpty())
            found << i;
    return found;
}

// The variable count its add-on file declares now; nullopt when the file cannot be read.
// The header read is kept as the last one read, as every reader of add-on files does.
std::optional<int> currentVariableCount(core::Program& program, const QString& tag) {
    AddonsState& state = program.share<addons::AddonsState>();
    const auto head = readAddonHead(addonFilePath(program.core().paths.AddonPath, tag));
    if (!head)
        return std::nullopt;
    // Because of this, saving a session also changes AddonHeader.
    state.AddonHeader = head->header;
    return int(head->header.variableCount);
}

// Takes its values from the live state, in the order apply puts them back. An add-on that is not
// ticked leaves no trace in the session, nor do the values set for it.
Session currentSession(core::Program& program) {
    Session session;
    const params::ParamsState& ps = program.share<params::ParamsState>();
    params::walkPresets(ps.datCounts, [&](int position, int k) {
        session.parameterValues << ps.tables.row(position)[k].value;
    });

    AddonsPage& page = program.part<addons::AddonsPage>();
    const AddonsState& state = program.share<addons::AddonsState>();
    for (const int slot : loadedSlots(program)) {
        if (!core::ticked(page.AddonEnabled[slot]))
            continue;
        SessionAddon addon{page.tag(slot), {}};
        // An add-on whose file has gone is kept ticked, with no values to restore.
        const int count = currentVariableCount(program, addon.tag).value_or(0);
        // A count that does not fit the slot's row stores no values, which keeps the loop inside
        // the row. The add-on itself is still stored as ticked.
        if (variablesFitSlot(slot, count))
            for (int v = 0; v < count; ++v)
                addon.values << state.AddonVariables[slot][v].value;
        session.addons << addon;
    }

    const launch::LevelList& levels = program.share<launch::LaunchState>().levelList;
    for (int e = 0; e < launch::kEpisodes; ++e)
        for (int l = 0; l < launch::kLevelsPerEpisode; ++l) {
            // The grid is stored flat, one episode after the other. If an episode had 10 levels, e
            // = 2 and l = 3 would give entry 23; apply uses the same formula.
            const launch::LevelSlot& slot = levels.at(e, l);
            session.levels[e * launch::kLevelsPerEpisode + l] = {slot.mapName, slot.path};
        }
    return session;
}

// Counts by walking, so the number is by construction the one currentSession writes and apply
// reads.
int countedParameters(const params::DatCounts& counts) {
    int n = 0;
    params::walkPresets(counts, [&](int, int) { ++n; });
    return n;
}

// Ticks the first loaded slot whose tag matches, ignoring case. An add-on that is no longer loaded
// matches nothing and is passed over without a message.
void applyAddon(core::Program& program, const SessionAddon& addon) {
    AddonsPage& page = program.part<addons::AddonsPage>();
    const QString tag = trimBlanks(addon.tag);
    for (const int slot : loadedSlots(program)) {
        if (page.tag(slot).compare(tag, Qt::CaseInsensitive) != 0)
            continue;
        // Ticked before the variables are compared: if 4 values were saved and the file now
        // declares 5, the add-on is still ticked but its row keeps the present values.
        page.AddonEnabled[slot]->setChecked(true);
        // Values saved for a different set of variables would land on the wrong ones.
        const auto count = currentVariableCount(program, page.tag(slot));
        if (count && *count == addon.values.size() && variablesFitSlot(slot, *count)) {
            auto& row = program.share<addons::AddonsState>().AddonVariables[slot];
            for (int v = 0; v < *count; ++v)
                row[v].value = addon.values[v];
        }
        return;
    }
}

// Expects parameterValues to hold a value for each preset walkPresets visits, as next moves on by
// one per visit. LoadSession gives the parser that count for this reason.
void apply(core::Program& program, const Session& session) {
    params::ParamsState& ps = program.share<params::ParamsState>();
    qsizetype next = 0;
    params::walkPresets(ps.datCounts, [&](int position, int k) {
        ps.tables.row(position)[k].value = session.parameterValues.at(next++);
    });

    // The session holds exactly the add-ons to tick.
    for (QCheckBox* box : program.part<addons::AddonsPage>().AddonEnabled)
        box->setChecked(false);
    for (const SessionAddon& addon : session.addons)
        applyAddon(program, addon);

    launch::LevelList& levels = program.share<launch::LaunchState>().levelList;
    for (int e = 0; e < launch::kEpisodes; ++e)
        for (int l = 0; l < launch::kLevelsPerEpisode; ++l) {
            const SessionLevel& level = session.levels[e * launch::kLevelsPerEpisode + l];
            levels.at(e, l) = {level.mapName, level.path};
        }

    // These two windows show copies of what has just changed. The Add Ons page needs no refresh,
    // as its check boxes were set directly.
    program.window<params::playerfrm>().refreshlists();
    program.shell().showLevelList();
}

void reportFailure(core::Program& program, const QString& title, const QString& text,
                   const QString& reason) {
    program.prompts().warn(title, text + QLatin1Char('\r') + reason);
}

} // namespace

bool SaveSession(core::Program& program, const QString& filename, QString* error) {
    return dosfs::writeFile(filename, composeSession(currentSession(program)), error);
}

bool LoadSession(core::Program& program, const QString& filename, QString* error) {
    const auto bytes = dosfs::readFile(filename, error, core::limits::kSessionFile);
    if (!bytes)
        return false;
    const SessionParse parse =
        parseSession(*bytes, countedParameters(program.share<params::ParamsState>().datCounts));
    // The last point at which loading can fail without a trace in the program's state. The caller
    // may pass no `error`, hence the test before it is written.
    if (!parse.session) {
        if (error)
            *error = parse.problem;
        return false;
    }
    apply(program, *parse.session);
    return true;
}

QString defaultSessionPath(const core::Program& program) {
    return dosfs::join(program.dataFolder(), QStringLiteral("Default.bvl"));
}

void mnusavesession_Click(core::Program& program) {
    const auto typed =
        program.prompts().saveFile(kSaveTitle, program.core().paths.SessionPath, kFilter);
    // No name means the dialog was cancelled, which is not reported as a failure.
    if (!typed || typed->isEmpty())
        return;
    // Open Session lists only what its filter matches, so every session saved ends in ".bvl".
    QString chosen = *typed;
    // The comparison minds case: "game.BVL" is kept as typed, while "game.bVl" matches none of the
    // endings and becomes "game.bVl.bvl".
    const bool listed = std::any_of(kSessionSuffixes.begin(), kSessionSuffixes.end(),
                                    [&](const QString& s) { return chosen.endsWith(s); });
    if (!listed) {
        chosen += kSessionSuffixes.front();
        // The dialog asked only about the name as typed.
        if (dosfs::exists(chosen) &&
            program.prompts().message(
                kSaveTitle,
                QStringLiteral("%1 already exists.\rDo you want to replace it?").arg(chosen),
                platform::Buttons::YesNoDefaultNo,
                platform::Icon::Question) != platform::Answer::Yes)
            return;
    }
    QString error;
    if (!SaveSession(program, chosen, &error))
        reportFailure(program, kSaveTitle,
                      QStringLiteral("The session could not be saved to %1:").arg(chosen), error);
}

void MnuOpenSession_Click(core::Program& program) {
    const auto chosen =
        program.prompts().openFile(kOpenTitle, program.core().paths.SessionPath, kFilter);
    if (!chosen || chosen->isEmpty())
        return;
    QString error;
    // The message can promise that nothing was changed because LoadSession applies a session only
    // after it has been parsed in full.
    if (!LoadSession(program, *chosen, &error))
        reportFailure(
            program, kOpenTitle,
            QStringLiteral("The session %1 could not be opened; nothing was changed:").arg(*chosen),
            error);
}

// Replaces an earlier default without asking and speaks up only on failure. LoadDefaultSession
// reads the same path.
void mnudefault_Click(core::Program& program) {
    const QString path = defaultSessionPath(program);
    QString error;
    if (!SaveSession(program, path, &error))
        reportFailure(program, kDefaultTitle,
                      QStringLiteral("The default session could not be saved to %1:").arg(path),
                      error);
}

} // namespace addons
