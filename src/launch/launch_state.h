#pragma once

#include "launch/level_list.h"
#include "launch/modem_list.h"

#include <QByteArray>
#include <QStringList>
#include <functional>

namespace launch {

// One flag per preparation step of a launch. A step sets its flag as its last action; a run
// window clears the flags of its path before preparing and waits for them before starting.
struct LaunchStepFlags {
    bool CfgWritten = false;
    bool CommitWritten = false;
    bool ConFilesReady = false;
    bool AddonsApplied = false;
    bool LevelMapsReady = false;
    bool DemosReady = false;
};

// The game launch's share of the shared state.
struct LaunchState {
    // Launch modes: true runs in a DOS box, false in MS-DOS mode (full screen).
    bool SPDOSVMode = true;
    bool DMDOSVMode = true;
    bool QSDOSVMode = true;
    bool BDDOSVMode = true;
    LevelList levelList;
    // The RTS file DUKE3D.CFG names as last written (host path; empty: the line was kept).
    QString rtsFile;
    // The host folder that an RTS name on drive R: in DUKE3D.CFG stands for; kept in the
    // settings, since the line outlives the launch that wrote it.
    QString rtsDriveFolder;
    // The stored connection settings wait for the connection window, built when first needed.
    bool networkSettingsHeld = false;
    // The modems the connection window offers, in list order.
    QList<ModemEntry> modems;
    // The shared progress display of launch preparation (the single-player run window's
    // progress bar). The window that shows it sets this; the preparation steps call it
    // with their values whoever runs them, and nothing happens while it is unset.
    std::function<void(int)> showProgress;
    LaunchStepFlags flags;
    // The fingerprint of a recorded demo that could not be saved (also noted in Back, when
    // that can be written): no launch replaces it without asking.
    QByteArray unsavedDemo;
    // The kind of launch asked for: true is a plain launch, false one that also writes the
    // game parameter values and the enabled add-ons into the working CON files.
    bool SPPlainLaunch = true;
    bool DMPlainLaunch = true;
};

} // namespace launch
