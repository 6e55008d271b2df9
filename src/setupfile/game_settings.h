#pragma once

#include "core/text_buffer.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <set>

// The values of the Setup page and the "General Game Settings" tab as plain data, and
// the rules that move them between those controls and the DUKE3D.CFG text.
namespace setupfile {

struct VesaResolution {
    QString text; // as the VESA list shows it: "640 X 480"
    int width;
    int height;
};
// The twelve VESA resolutions in list order.
const QList<VesaResolution>& vesaResolutions();
QStringList vesaModeNames();

// ScreenMode codes of the seven video options (6 has no option).
bool isVideoModeCode(int code);
constexpr int kVesaScreenMode = 1;
// ControllerType codes of the six controller options (3 has no option).
bool isControllerCode(int code);

constexpr int kScreenSizePositions = 16; // Slider1: 0..16
constexpr int kGammaPositions = 14;      // Slider2: 0..14

// What a launch takes from the "General Game Settings" tab besides DUKE3D.CFG's settings.
struct LaunchGameSettings {
    bool fakePlayers = false;
    QString fakePlayersText; // the fake-player box's text as it stands
    // "Use MIDI for User Map if present": a user map's own music goes with it.
    bool useMapMusic = false;
};

// An RTS file list with its "Load RTS" box.
struct RtsChoice {
    bool load = false;
    QString folder;
    QString selectedFile; // the list's selected entry; empty when none is selected
};

// The settings of the two surfaces by the DUKE3D.CFG lines they write. VideoMode stands
// for ScreenMode with ScreenWidth and ScreenHeight, Resolution for the last two.
enum class CfgSetting {
    ScreenSize,
    ScreenGamma,
    Shadows,
    Tilt,
    RunMode,
    CrossHairs,
    Detail,
    Messages,
    Sounds,
    Music,
    DukeTalk,
    AmbientSounds,
    VideoMode,
    Resolution,
    Controller,
};
// Settings whose lines the write leaves as the file has them: their control could not
// show the file's value, and the user has not changed the control since.
using KeptCfgSettings = std::set<CfgSetting>;

// Check-box states: 0 clear, 1 ticked, 2 greyed.
struct GameSettings {
    // Setup page
    std::optional<int> screenMode; // code of the selected video option
    int vesaIndex = -1;            // cmbBoxSetupVesa selection
    bool vesaListEnabled = false;
    std::optional<int> controllerType; // code of the selected controller option

    // "General Game Settings" tab
    bool music = true;
    bool sounds = true;
    bool dukeTalk = true;
    bool ambientSounds = true;
    int crossHairs = 0;
    int runMode = 0;
    int tilt = 1;
    int detail = 1;
    int messages = 1;
    int shadows = 1;
    int screenSizePosition = 0;
    int gammaPosition = 0;
    QString executions = QStringLiteral("Text8");
    QStringList macros; // List1, ten entries
    KeptCfgSettings kept;

    // Controls of the launch page that the write takes
    QString playerName;
    // The game folder: an RTS file outside it is named on its own DOS drive.
    QString gameFolder;
    RtsChoice singlePlayerRts;
    RtsChoice dukeMatchRts;
};

// What a read of the text left behind for the caller to report.
struct CfgReadOutcome {
    QStringList unreadableLines; // numbers that could not be read and arrived as 0, by their lines
    bool rejected = false;       // a value a slider or a check box cannot take
    QStringList rejectedLines;   // those values as "Key = value"
};

// Sets settings from the text in the fixed order of the Setup page. A value that its
// control cannot show leaves the control as it was and puts the setting in settings.kept
// (which the read fills afresh), so that the file's line is not written over.
CfgReadOutcome readSettingsFromCfg(const QString& text, GameSettings& settings);

// The key of the n-th player macro's line, "CommbatMacro#3 =", and the player name's.
QString macroKey(int n);
inline const QString kPlayerNameKey = QStringLiteral("PlayerName =");

// The RTS file (host path) the write names, or nothing when the line stays as it is.
std::optional<QString> rtsPathToWrite(const GameSettings& settings, bool singleplayer);

// Writes the settings into their key lines of the text as CfgLineWriter does: keys absent
// from the text, the kept settings and those whose control shows what the line already
// gives it are skipped; progress receives the shared progress display's values as the
// write goes on.
void writeSettingsToCfg(const GameSettings& settings, bool singleplayer, core::TextBuffer& cfg,
                        const std::function<void(int)>& progress = {});

} // namespace setupfile
