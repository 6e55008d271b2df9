/*
 * Holds the choices that depend on the kind of launch: the launcher file, the preference that
 * selects DOS box or MS-DOS mode, and the preparation steps that must be finished first. The
 * functions keep no state; flags and preferences belong to the caller. A run calls clearStepFlags
 * before preparing, the steps set their flags, and the launcher may start once unfinishedSteps
 * returns an empty list.
 */
#include "launch/pif_launcher.h"

#include <initializer_list>

namespace launch {

QString PifLauncher(LaunchKind kind, bool dosBox) {
    switch (kind) {
    case LaunchKind::SinglePlayerPlain:
        return dosBox ? QStringLiteral("spvdos.PIF") : QStringLiteral("sprdos.PIF");
    case LaunchKind::SinglePlayerWithSettings:
        return dosBox ? QStringLiteral("spvDOS.PIF") : QStringLiteral("sprdos.PIF");
    case LaunchKind::DukeMatch:
        return dosBox ? QStringLiteral("dmvdos.Pif") : QStringLiteral("dmrdos.Pif");
    case LaunchKind::QuickLaunch:
        return dosBox ? QStringLiteral("spvDOS.PIF") : QStringLiteral("sprDOS.PIF");
    case LaunchKind::MapListLaunch:
        return dosBox ? QStringLiteral("DUKESTARTVirtualDOS.PIF")
                      : QStringLiteral("DUKESTARTRealDOS.PIF");
    case LaunchKind::Build:
        return dosBox ? QStringLiteral("sbvDOS.Pif") : QStringLiteral("sbrDOS.Pif");
    }
    // Reached only by a value outside the enumerators, since each case returns.
    return {};
}

bool dosBoxMode(LaunchKind kind, const LaunchState& state) {
    switch (kind) {
    case LaunchKind::DukeMatch:
        return state.DMDOSVMode;
    case LaunchKind::QuickLaunch:
        return state.QSDOSVMode;
    case LaunchKind::Build:
        return state.BDDOSVMode;
    // Both single-player kinds and MapListLaunch share this preference. A kind added to the enum
    // also lands here unless it gets its own case.
    default:
        return state.SPDOSVMode;
    }
}

QString PifLauncher(LaunchKind kind, const LaunchState& state) {
    return PifLauncher(kind, dosBoxMode(kind, state));
}

// Clears at least every flag that unfinishedSteps tests for the path, so a true left by an earlier
// run cannot pass for a finished step. A flag added to that test must be cleared here too.
void clearStepFlags(LaunchStepFlags& f, RunPath path) {
    f.CfgWritten = false;
    f.ConFilesReady = false;
    f.LevelMapsReady = false;
    switch (path) {
    case RunPath::SinglePlayerPlain:
        f.DemosReady = false;
        break;
    case RunPath::SinglePlayerWithSettings:
        f.DemosReady = false;
        f.AddonsApplied = false;
        break;
    case RunPath::DukeMatchPlain:
        f.CommitWritten = false;
        break;
    case RunPath::DukeMatchWithSettings:
        f.CommitWritten = false;
        f.AddonsApplied = false;
        break;
    }
}

bool stepFlagsReady(const LaunchStepFlags& f, RunPath path) {
    return unfinishedSteps(f, path).isEmpty();
}

QStringList unfinishedSteps(const LaunchStepFlags& f, RunPath path) {
    // Plain paths skip some steps: "plain ||" makes such an entry count as done whatever its flag
    // says. With only CfgWritten set, DukeMatchPlain reports COMMIT.DAT alone, while
    // DukeMatchWithSettings reports COMMIT.DAT, the add-ons and the CON files, in that order.
    const bool plain = path == RunPath::SinglePlayerPlain || path == RunPath::DukeMatchPlain;
    const bool singlePlayer =
        path == RunPath::SinglePlayerPlain || path == RunPath::SinglePlayerWithSettings;
    struct Step {
        bool done;
        const char* what;
    };
    QStringList open;
    const auto collect = [&open](std::initializer_list<Step> steps) {
        for (const Step& s : steps)
            if (!s.done)
                open << QLatin1String(s.what);
    };
    if (singlePlayer)
        collect({{f.CfgWritten, "writing DUKE3D.CFG"},
                 {f.ConFilesReady, "preparing the CON files"},
                 {f.LevelMapsReady, "installing the level maps"},
                 {f.DemosReady, "installing the demos"},
                 {plain || f.AddonsApplied, "applying the add-ons"}});
    else
        collect({{f.CfgWritten, "writing DUKE3D.CFG"},
                 {f.CommitWritten, "writing COMMIT.DAT"},
                 {plain || f.AddonsApplied, "applying the add-ons"},
                 {plain || f.ConFilesReady, "preparing the CON files"}});
    return open;
}

} // namespace launch
