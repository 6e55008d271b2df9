#include "setupfile/game_settings.h"

#include "platform/dos_launch.h"
#include "platform/dosfs.h"
#include "setupfile/cfg_text.h"

#include <utility>

namespace setupfile {

const QList<VesaResolution>& vesaResolutions() {
    static const QList<VesaResolution> table = {
        {QStringLiteral("320 X 200"), 320, 200},     {QStringLiteral("360 X 200"), 360, 200},
        {QStringLiteral("320 X 240"), 320, 240},     {QStringLiteral("360 X 240"), 360, 240},
        {QStringLiteral("320 X 400"), 320, 400},     {QStringLiteral("360 X 400"), 360, 400},
        {QStringLiteral("640 X 400"), 640, 400},     {QStringLiteral("640 X 480"), 640, 480},
        {QStringLiteral("800 X 600"), 800, 600},     {QStringLiteral("1024 X 768"), 1024, 768},
        {QStringLiteral("1280 X 1024"), 1280, 1024}, {QStringLiteral("1600 X 1200"), 1600, 1200},
    };
    return table;
}

QStringList vesaModeNames() {
    QStringList names;
    for (const auto& mode : vesaResolutions())
        names << mode.text;
    return names;
}

bool isVideoModeCode(int code) {
    return (code >= 0 && code <= 5) || code == 7;
}

bool isControllerCode(int code) {
    return (code >= 0 && code <= 2) || (code >= 4 && code <= 6);
}

namespace {

class Reader {
  public:
    Reader(const QString& text, CfgReadOutcome& outcome, KeptCfgSettings& kept)
        : m_text(text), m_outcome(outcome), m_kept(kept) {}

    // An unreadable number goes on as 0, as the user will have been told.
    qint64 value(const char* key) {
        const CfgNumber number = GetCfgValue(m_text, QString::fromLatin1(key));
        if (!number.ok)
            m_outcome.unreadableLines << cfgSettingText(m_text, QString::fromLatin1(key));
        return number.value;
    }

    // The value of a setting; nothing when the file says "~" (not set): the control stays
    // as it was and the line as the file has it.
    std::optional<qint64> settingValue(const char* key, CfgSetting setting) {
        if (cfgValueNotSet(m_text, QString::fromLatin1(key))) {
            keep(setting);
            return std::nullopt;
        }
        return value(key);
    }

    // A slider position computed from the setting's value.
    void position(const char* key, qint64 (*toPosition)(qint64), int last, int& target,
                  CfgSetting setting) {
        const auto v = settingValue(key, setting);
        if (!v)
            return;
        const qint64 position = toPosition(*v);
        if (position < 0 || position > last)
            return reject(key, setting);
        target = int(position);
    }

    void checkState(const char* key, int& target, CfgSetting setting) {
        const auto v = settingValue(key, setting);
        if (!v)
            return;
        if (*v < 0 || *v > 2)
            return reject(key, setting);
        target = int(*v);
    }

    // The sound boxes have no greyed state.
    void toggle(const char* key, bool& target, CfgSetting setting) {
        const auto v = settingValue(key, setting);
        if (!v)
            return;
        if (*v != 0 && *v != 1)
            return reject(key, setting);
        target = *v == 1;
    }

    void keep(CfgSetting setting) { m_kept.insert(setting); }

  private:
    // A value the control cannot take is reported by its key and value, and its line kept.
    void reject(const char* key, CfgSetting setting) {
        m_outcome.rejected = true;
        m_outcome.rejectedLines << cfgSettingText(m_text, QString::fromLatin1(key));
        keep(setting);
    }

    const QString& m_text;
    CfgReadOutcome& m_outcome;
    KeptCfgSettings& m_kept;
};

// Integer division truncating toward zero, as the sliders were always read.
qint64 screenSizePosition(qint64 size) {
    return (64 - size) / 4;
}

qint64 gammaPosition(qint64 gamma) {
    return gamma / 4;
}

} // namespace

CfgReadOutcome readSettingsFromCfg(const QString& text, GameSettings& settings) {
    CfgReadOutcome outcome;
    settings.kept.clear();
    Reader read(text, outcome, settings.kept);

    read.position("ScreenSize =", screenSizePosition, kScreenSizePositions,
                  settings.screenSizePosition, CfgSetting::ScreenSize);
    read.position("ScreenGamma =", gammaPosition, kGammaPositions, settings.gammaPosition,
                  CfgSetting::ScreenGamma);

    read.checkState("Shadows =", settings.shadows, CfgSetting::Shadows);
    read.checkState("Tilt =", settings.tilt, CfgSetting::Tilt);
    read.checkState("RunMode =", settings.runMode, CfgSetting::RunMode);
    read.checkState("CrossHairs =", settings.crossHairs, CfgSetting::CrossHairs);
    read.checkState("Detail =", settings.detail, CfgSetting::Detail);
    read.checkState("Messages =", settings.messages, CfgSetting::Messages);
    read.toggle("SoundToggle =", settings.sounds, CfgSetting::Sounds);
    read.toggle("MusicToggle =", settings.music, CfgSetting::Music);
    read.toggle("VoiceToggle =", settings.dukeTalk, CfgSetting::DukeTalk);
    read.toggle("AmbienceToggle =", settings.ambientSounds, CfgSetting::AmbientSounds);

    settings.executions = QString::number(read.value("Executions ="));

    // A mode or a controller without an option (Crystal Eyes, an external controller)
    // selects none and keeps its line.
    if (const auto screenMode = read.settingValue("ScreenMode =", CfgSetting::VideoMode)) {
        if (isVideoModeCode(int(*screenMode))) {
            settings.screenMode = int(*screenMode);
            settings.vesaListEnabled = *screenMode == kVesaScreenMode;
        } else {
            read.keep(CfgSetting::VideoMode);
        }
    }

    // Chosen by text whatever the screen mode; the last entry found in it wins. A size the
    // list does not hold keeps its lines.
    const auto width = read.settingValue("ScreenWidth =", CfgSetting::Resolution);
    const auto height = read.settingValue("ScreenHeight =", CfgSetting::Resolution);
    if (width && height) {
        const QString resolution =
            (signedNumberText(*width) + QStringLiteral(" X") + signedNumberText(*height)).toUpper();
        const auto& modes = vesaResolutions();
        bool listed = false;
        for (int i = 0; i < modes.size(); ++i) {
            if (resolution.contains(modes[i].text.toUpper())) {
                settings.vesaIndex = i;
                listed = true;
            }
        }
        if (!listed)
            read.keep(CfgSetting::Resolution);
    }

    if (const auto controller = read.settingValue("ControllerType =", CfgSetting::Controller)) {
        if (isControllerCode(int(*controller)))
            settings.controllerType = int(*controller);
        else
            read.keep(CfgSetting::Controller);
    }

    return outcome;
}

QString macroKey(int n) {
    return QStringLiteral("CommbatMacro#%1 =").arg(n);
}

std::optional<QString> rtsPathToWrite(const GameSettings& settings, bool singleplayer) {
    if (singleplayer) {
        const auto& rts = settings.singlePlayerRts;
        const QString name = rts.selectedFile.trimmed();
        if (rts.load && !name.isEmpty())
            return platform::dosfs::join(rts.folder, name);
    } else {
        const auto& rts = settings.dukeMatchRts;
        if (rts.load && !rts.selectedFile.isEmpty())
            return platform::dosfs::join(rts.folder, rts.selectedFile);
    }
    return std::nullopt;
}

namespace {

// A user's text must stay on its own line of the file, inside its quotes.
QString oneLine(QString text) {
    text.remove(QLatin1Char('\r'));
    text.remove(QLatin1Char('\n'));
    text.remove(QLatin1Char('"'));
    return text;
}

QString quoted(const QString& text) {
    return QLatin1Char('"') + oneLine(text) + QLatin1Char('"');
}

} // namespace

namespace {

// The ScreenMode, ScreenWidth and ScreenHeight values that the Setup page's choices stand for.
struct VideoLines {
    std::optional<int> mode;
    std::optional<std::pair<int, int>> size;
};

VideoLines videoLines(const GameSettings& settings) {
    if (!settings.screenMode || !isVideoModeCode(*settings.screenMode))
        return {};
    if (*settings.screenMode != kVesaScreenMode)
        return {settings.screenMode, std::pair(320, 200)};
    const auto& modes = vesaResolutions();
    if (settings.vesaIndex < 0 || settings.vesaIndex >= modes.size())
        return {settings.screenMode, std::nullopt};
    const auto& mode = modes[settings.vesaIndex];
    return {settings.screenMode, std::pair(mode.width, mode.height)};
}

} // namespace

void writeSettingsToCfg(const GameSettings& settings, bool singleplayer, core::TextBuffer& cfg,
                        const std::function<void(int)>& progress) {
    // One copy of the text for all lines; the buffer takes it back at the end.
    QString text = cfg.text();
    auto advance = [&progress](int value) {
        if (progress)
            progress(value);
    };
    // What the text gives the controls: a line whose control still shows that stays as it is.
    GameSettings file;
    readSettingsFromCfg(text, file);
    CfgLineWriter<CfgSetting> out{text, settings.kept, file.kept};
    auto toggle = [&](const char* name, bool on, bool fromFile, CfgSetting setting) {
        out.write(setting, name, on, fromFile, on ? QStringLiteral("1") : QStringLiteral("0"));
    };
    // A text the line already holds keeps the line as it is.
    auto textLine = [&](const QString& key, const QString& value) {
        if (cfgTextValue(text, key) != oneLine(value))
            replaceCfgLine(text, key, key + QLatin1Char(' ') + quoted(value));
    };

    // The game reads the name inside DOS: the file by its name in the game folder, or on
    // the drive the launch mounts for the RTS file's own folder.
    if (const auto rts = rtsPathToWrite(settings, singleplayer))
        textLine(QStringLiteral("RTSName ="),
                 settings.gameFolder.isEmpty()
                     ? *rts
                     : platform::doslaunch::dosFileName(*rts, settings.gameFolder,
                                                        platform::doslaunch::kRtsDrive));
    advance(10);

    // An empty name box (no player names kept yet) leaves the name the game has.
    if (!settings.playerName.trimmed().isEmpty())
        textLine(kPlayerNameKey, settings.playerName);
    for (int n = 0; n <= 9; ++n)
        textLine(macroKey(n), settings.macros.value(n));

    advance(15);
    toggle("SoundToggle", settings.sounds, file.sounds, CfgSetting::Sounds);
    advance(20);
    toggle("MusicToggle", settings.music, file.music, CfgSetting::Music);
    toggle("VoiceToggle", settings.dukeTalk, file.dukeTalk, CfgSetting::DukeTalk);
    advance(25);
    toggle("AmbienceToggle", settings.ambientSounds, file.ambientSounds, CfgSetting::AmbientSounds);

    // A kept screen mode keeps the size lines that go with it.
    const VideoLines shown = videoLines(settings);
    const VideoLines fromFile = videoLines(file);
    if (shown.mode)
        out.write(CfgSetting::VideoMode, "ScreenMode", shown.mode, fromFile.mode,
                  QString::number(*shown.mode));
    advance(35);
    if (shown.mode && shown.size && !settings.kept.count(CfgSetting::VideoMode)) {
        out.write(CfgSetting::Resolution, "ScreenWidth", shown.size, fromFile.size,
                  QString::number(shown.size->first));
        out.write(CfgSetting::Resolution, "ScreenHeight", shown.size, fromFile.size,
                  QString::number(shown.size->second));
    }
    advance(40);

    auto numberLine = [&](const char* name, int position, int positionFromFile, qint64 value,
                          CfgSetting setting) {
        out.write(setting, name, position, positionFromFile, signedNumberText(value));
    };
    numberLine("ScreenSize", settings.screenSizePosition, file.screenSizePosition,
               64 - 4 * qint64(settings.screenSizePosition), CfgSetting::ScreenSize);
    numberLine("ScreenGamma", settings.gammaPosition, file.gammaPosition,
               4 * qint64(settings.gammaPosition), CfgSetting::ScreenGamma);
    auto checkLine = [&](const char* name, int state, int fromFile, CfgSetting setting) {
        numberLine(name, state, fromFile, state, setting);
    };
    checkLine("Shadows", settings.shadows, file.shadows, CfgSetting::Shadows);
    checkLine("Tilt", settings.tilt, file.tilt, CfgSetting::Tilt);
    checkLine("RunMode", settings.runMode, file.runMode, CfgSetting::RunMode);
    checkLine("CrossHairs", settings.crossHairs, file.crossHairs, CfgSetting::CrossHairs);
    checkLine("Detail", settings.detail, file.detail, CfgSetting::Detail);
    checkLine("Messages", settings.messages, file.messages, CfgSetting::Messages);

    if (settings.controllerType && isControllerCode(*settings.controllerType))
        out.write(CfgSetting::Controller, "ControllerType", settings.controllerType,
                  file.controllerType, QString::number(*settings.controllerType));
    advance(45);

    cfg.setText(text);
}

} // namespace setupfile
