/*
 * Moves the game settings between the main window's controls, the DUKE3D.CFG buffer and the file
 * in the game folder. settingsFromControls gathers the controls into a GameSettings; CfgToControls
 * reads the buffer's text over it and shows the result, and ControlsToCfg writes it into the
 * buffer, not to disk. RefreshDukeCfg goes both ways when the file changed outside the program.
 * SetupState carries what they share: the last known file text, the kept settings and the reports
 * already made.
 */
#include "setupfile/windows/setup_steps.h"

#include "core/file_limits.h"
#include "core/text_lines.h"
#include "core/windows/Program.h"
#include "core/windows/errors.h"
#include "launch/launch_state.h"
#include "platform/dos_launch.h"
#include "platform/dosfs.h"
#include "platform/settings_store.h"
#include "setupfile/cfg_file.h"
#include "setupfile/cfg_merge.h"
#include "setupfile/cfg_text.h"
#include "setupfile/game_settings.h"
#include "setupfile/setup_state.h"
#include "setupfile/windows/GameSettingsTab.h"
#include "setupfile/windows/SetupPage.h"
#include "setupfile/windows/cfg_reports.h"
#include "setupfile/windows/game_cfg_write.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QListWidget>

namespace setupfile {

void reportCfgValues(core::Program& program, const QString& code, const QStringList& lines) {
    SetupState& setup = program.share<setupfile::SetupState>();
    // Reports are remembered for one game folder at a time; moving to another folder, or back
    // again, starts a new list.
    if (setup.reportedCfgFolder != program.core().paths.Duke3DPath) {
        setup.reportedCfgFolder = program.core().paths.Duke3DPath;
        setup.reportedCfgLines.clear();
    }
    QStringList unreported;
    for (const QString& line : lines) {
        // The code is part of the key, so one line can be reported once as unreadable and once as
        // rejected. A line listed twice in one call is named once.
        const QString reported = code + line;
        if (!setup.reportedCfgLines.contains(reported) && !unreported.contains(line)) {
            setup.reportedCfgLines.insert(reported);
            unreported << line;
        }
    }
    if (!unreported.isEmpty())
        core::ReportFileValueError(program, code,
                                   QStringLiteral(" - DUKE3D.CFG: ") +
                                       unreported.join(QStringLiteral(", ")));
}

void reportUnreadableValues(core::Program& program, const QStringList& lines) {
    reportCfgValues(program, QStringLiteral("Update Error: GNFL1"), lines);
}

// Works through settingsFromControls, which copies keptCfgSettings into each GameSettings it
// builds, so the erased setting is missing from the next write's kept set.
void userChangedSetting(core::Program& program, CfgSetting setting) {
    program.share<setupfile::SetupState>().keptCfgSettings.erase(setting);
}

namespace {

// Also the starting point for reading: CfgToControls fills in the file's values over this
// snapshot, so what the read does not set goes back to the controls as it was.
GameSettings settingsFromControls(core::Program& program) {
    const SetupPage& sp = program.part<setupfile::SetupPage>();
    const GameSettingsTab& gs = program.part<setupfile::GameSettingsTab>();

    GameSettings s;
    s.screenMode = sp.selectedScreenMode();
    s.vesaIndex = sp.cmbBoxSetupVesa->currentIndex();
    s.vesaListEnabled = !sp.cmbBoxSetupVesa->testAttribute(Qt::WA_Disabled);
    s.controllerType = sp.selectedControllerType();

    s.music = gs.chkBoxMusic->isChecked();
    s.sounds = gs.chkBoxSounds->isChecked();
    s.dukeTalk = gs.chkboxDukeTalk->isChecked();
    s.ambientSounds = gs.chkboxAmbientSounds->isChecked();
    s.crossHairs = checkState(gs.chkCross);
    s.runMode = checkState(gs.RunMode);
    s.tilt = checkState(gs.TiltingMode);
    s.detail = checkState(gs.Check1);
    s.messages = checkState(gs.Check2);
    s.shadows = checkState(gs.Check3);
    s.screenSizePosition = gs.Slider1->value();
    s.gammaPosition = gs.Slider2->value();
    s.executions = gs.Text8->text();
    for (int i = 0; i < gs.List1->count(); ++i)
        s.macros << gs.List1->item(i)->text();
    s.kept = program.share<setupfile::SetupState>().keptCfgSettings;

    const LaunchPageValues& lp = program.share<setupfile::SetupState>().launchPage;
    s.playerName = lp.playerName();
    s.gameFolder = program.core().paths.Duke3DPath;
    s.singlePlayerRts = lp.rts(true);
    s.dukeMatchRts = lp.rts(false);
    return s;
}

// Puts back what a read of DUKE3D.CFG may have changed.
void showReadSettings(core::Program& program, const GameSettings& s) {
    SetupPage& sp = program.part<setupfile::SetupPage>();
    GameSettingsTab& gs = program.part<setupfile::GameSettingsTab>();

    gs.Slider1->setValue(s.screenSizePosition);
    gs.Slider2->setValue(s.gammaPosition);
    setCheckState(gs.Check3, s.shadows);
    setCheckState(gs.TiltingMode, s.tilt);
    setCheckState(gs.RunMode, s.runMode);
    setCheckState(gs.chkCross, s.crossHairs);
    setCheckState(gs.Check1, s.detail);
    setCheckState(gs.Check2, s.messages);
    gs.chkBoxSounds->setChecked(s.sounds);
    gs.chkBoxMusic->setChecked(s.music);
    gs.chkboxDukeTalk->setChecked(s.dukeTalk);
    gs.chkboxAmbientSounds->setChecked(s.ambientSounds);
    gs.Text8->setText(s.executions);
    // Without a screen mode or controller type no option button is touched, so the earlier choice
    // stays selected.
    if (s.screenMode)
        sp.videoOption(*s.screenMode)->setChecked(true);
    sp.cmbBoxSetupVesa->setEnabled(s.vesaListEnabled);
    sp.cmbBoxSetupVesa->setCurrentIndex(s.vesaIndex);
    if (s.controllerType)
        sp.controllerOption(*s.controllerType)->setChecked(true);
}

// The macros and the player name are the file's; what the controls hold (the stored
// copies at start) stays only where the file has no value.
void showPlayersValues(core::Program& program, const QString& text) {
    QListWidget* list = program.part<setupfile::GameSettingsTab>().List1;
    for (int i = 0; i < list->count(); ++i)
        if (const auto macro = cfgTextValue(text, macroKey(i)))
            list->item(i)->setText(*macro);
    const auto name = cfgTextValue(text, kPlayerNameKey);
    // A name of blanks alone counts as no value, so it cannot wipe the name on the launch page.
    if (name && !core::trimBlanks(*name).isEmpty())
        program.share<setupfile::SetupState>().launchPage.showPlayerName(*name);
}

} // namespace

void CfgToControls(core::Program& program) {
    const QString& text = program.core().buffers.DukeCFGBuffer.text();
    // A game folder without DUKE3D.CFG has been reported already; there is nothing to show.
    if (text.isEmpty())
        return;
    GameSettings settings = settingsFromControls(program);
    const CfgReadOutcome outcome = readSettingsFromCfg(text, settings);
    showReadSettings(program, settings);
    // Stored after the controls are set: should setting one lead to userChangedSetting, the set
    // that came from the read still replaces the result.
    program.share<setupfile::SetupState>().keptCfgSettings = settings.kept;
    showPlayersValues(program, text);
    reportUnreadableValues(program, outcome.unreadableLines);
    reportCfgValues(program, QStringLiteral("Update Error: UDLL1"), outcome.rejectedLines);
}

void ControlsToCfg(core::Program& program, bool singleplayer) {
    const auto& progress = program.share<launch::LaunchState>().showProgress;
    const GameSettings settings = settingsFromControls(program);
    writeSettingsToCfg(settings, singleplayer, program.core().buffers.DukeCFGBuffer, progress);
    // The launch mounts the folder of an RTS file that DUKE3D.CFG names on its own drive.
    if (const auto rts = rtsPathToWrite(settings, singleplayer)) {
        // Reached only with a path to write; otherwise rtsFile and rtsDriveFolder keep their
        // earlier values.
        launch::LaunchState& launch = program.share<launch::LaunchState>();
        launch.rtsFile = *rts;
        namespace doslaunch = platform::doslaunch;
        // The folder is recorded only when the DOS name comes out on the RTS drive; with any other
        // name rtsDriveFolder is left as it was.
        if (doslaunch::dosFileName(*rts, settings.gameFolder, doslaunch::kRtsDrive)
                .startsWith(QChar(doslaunch::kRtsDrive)))
            launch.rtsDriveFolder = QFileInfo(platform::dosfs::resolve(*rts)).path();
    }
}

bool RefreshDukeCfg(core::Program& program) {
    core::TextBuffer& cfg = program.core().buffers.DukeCFGBuffer;
    SetupState& setup = program.share<setupfile::SetupState>();
    // Without a read buffer or a known file text there is no base to compare or merge with.
    if (!cfg.isRead() || !setup.cfgOnDisk)
        return false;
    const auto bytes = platform::dosfs::readFile(
        platform::dosfs::join(program.core().paths.Duke3DPath, kDukeCfgName), nullptr,
        core::limits::kGameSetupFile);
    if (!bytes)
        return false; // gone or unreadable: the next write puts the program's text back
    // Converted the same way as cfgOnDisk, so both sides of the comparison have the same form.
    const QString now = core::TextBuffer::fromBytes(*bytes);
    if (now == setup.cfgOnDisk)
        return false;
    // What the player changed in the controls goes into the text first, so that it survives;
    // the RTS file is written by a launch only.
    GameSettings settings = settingsFromControls(program);
    settings.singlePlayerRts.load = false;
    writeSettingsToCfg(settings, true, cfg);
    // A three-way merge: the last known file text is the base, the buffer holds the program's
    // edits and now holds the outside ones. If the base says 1 for a key, the player chose 2 and
    // the game rewrote another line, the result has the 2 and the rewritten line.
    cfg.setText(mergeCfgEdits(*setup.cfgOnDisk, cfg.text(), now));
    // The text just read becomes the new base; with the old one kept, the next call would take the
    // same outside change for a new one and merge it again.
    setup.cfgOnDisk = now;
    CfgToControls(program);
    return true;
}

} // namespace setupfile
