#include "launch/pif_launcher.h"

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
    default:
        return state.SPDOSVMode;
    }
}

QString PifLauncher(LaunchKind kind, const LaunchState& state) {
    return PifLauncher(kind, dosBoxMode(kind, state));
}

QStringList launcherFileNames() {
    return {QStringLiteral("spvdos.PIF"),
            QStringLiteral("sprdos.PIF"),
            QStringLiteral("dmvdos.PIF"),
            QStringLiteral("dmrdos.PIF"),
            QStringLiteral("DUKESTARTVirtualDOS.PIF"),
            QStringLiteral("DUKESTARTRealDOS.PIF"),
            QStringLiteral("sbvDOS.PIF"),
            QStringLiteral("sbrDOS.PIF")};
}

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
    switch (path) {
    case RunPath::SinglePlayerPlain:
        return f.CfgWritten && f.ConFilesReady && f.LevelMapsReady && f.DemosReady;
    case RunPath::SinglePlayerWithSettings:
        return f.CfgWritten && f.ConFilesReady && f.LevelMapsReady && f.DemosReady &&
               f.AddonsApplied;
    case RunPath::DukeMatchPlain:
        return f.CfgWritten && f.CommitWritten;
    case RunPath::DukeMatchWithSettings:
        return f.CfgWritten && f.CommitWritten && f.AddonsApplied && f.ConFilesReady;
    }
    return false;
}

} // namespace launch
