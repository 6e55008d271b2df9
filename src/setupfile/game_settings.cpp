#include "setupfile/game_settings.h"

#include "platform/dos_launch.h"
#include "platform/dosfs.h"
#include "setupfile/cfg_text.h"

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
    Reader(const QString& text, CfgReadOutcome& outcome) : m_text(text), m_outcome(outcome) {}

    // An unreadable number goes on as 0, as the user will have been told.
    qint64 value(const char* key) {
        const CfgNumber number = GetCfgValue(m_text, QString::fromLatin1(key));
        if (!number.ok)
            ++m_outcome.unreadableValues;
        return number.value;
    }

    bool position(qint64 position, int last, int& target) {
        if (position < 0 || position > last)
            return reject();
        target = int(position);
        return true;
    }

    bool checkState(const char* key, int& target) {
        const qint64 v = value(key);
        if (v < 0 || v > 2)
            return reject();
        target = int(v);
        return true;
    }

  private:
    bool reject() {
        m_outcome.rejected = true;
        return false;
    }

    const QString& m_text;
    CfgReadOutcome& m_outcome;
};

} // namespace

CfgReadOutcome readSettingsFromCfg(const QString& text, GameSettings& settings) {
    CfgReadOutcome outcome;
    Reader read(text, outcome);

    // Integer division truncating toward zero, as the sliders were always read.
    if (!read.position((64 - read.value("ScreenSize =")) / 4, kScreenSizePositions,
                       settings.screenSizePosition))
        return outcome;
    if (!read.position(read.value("ScreenGamma =") / 4, kGammaPositions, settings.gammaPosition))
        return outcome;

    if (!read.checkState("Shadows =", settings.shadows) ||
        !read.checkState("Tilt =", settings.tilt) ||
        !read.checkState("RunMode =", settings.runMode) ||
        !read.checkState("CrossHairs =", settings.crossHairs) ||
        !read.checkState("Detail =", settings.detail) ||
        !read.checkState("Messages =", settings.messages))
        return outcome;

    settings.executions = QString::number(read.value("Executions ="));

    const int screenMode = int(read.value("ScreenMode ="));
    if (isVideoModeCode(screenMode)) {
        settings.screenMode = screenMode;
        settings.vesaListEnabled = screenMode == kVesaScreenMode;
    }

    // Chosen by text whatever the screen mode; the last entry found in it wins.
    const QString resolution =
        (signedNumberText(read.value("ScreenWidth =")) + QStringLiteral(" X") +
         signedNumberText(read.value("ScreenHeight =")))
            .toUpper();
    const auto& modes = vesaResolutions();
    for (int i = 0; i < modes.size(); ++i) {
        if (resolution.contains(modes[i].text.toUpper()))
            settings.vesaIndex = i;
    }

    const int controller = int(read.value("ControllerType ="));
    if (isControllerCode(controller))
        settings.controllerType = controller;

    return outcome;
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

// A user's text must stay on its own line of the file.
QString oneLine(QString text) {
    text.remove(QLatin1Char('\r'));
    text.remove(QLatin1Char('\n'));
    return text;
}

QString quoted(const QString& text) {
    return QLatin1Char('"') + oneLine(text) + QLatin1Char('"');
}

} // namespace

void writeSettingsToCfg(const GameSettings& settings, bool singleplayer, core::TextBuffer& cfg,
                        const std::function<void(int)>& progress) {
    // One copy of the text for all lines; the buffer takes it back at the end.
    QString text = cfg.text();
    auto replace = [&text](const QString& key, const QString& line) {
        replaceCfgLine(text, key, line);
    };
    auto advance = [&progress](int value) {
        if (progress)
            progress(value);
    };
    auto toggle = [](bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); };

    // The game reads the name inside DOS: the file by its name in the game folder, or on
    // the drive the launch mounts for the RTS file's own folder.
    if (const auto rts = rtsPathToWrite(settings, singleplayer))
        replace(QStringLiteral("RTSName ="),
                QStringLiteral("RTSName = ")
                    + quoted(settings.gameFolder.isEmpty()
                                 ? *rts
                                 : platform::doslaunch::dosFileName(*rts, settings.gameFolder,
                                                                    platform::doslaunch::kRtsDrive)));
    advance(10);

    // An empty name box (no player names kept yet) leaves the name the game has.
    if (!settings.playerName.trimmed().isEmpty())
        replace(QStringLiteral("PlayerName ="),
                QStringLiteral("PlayerName = ") + quoted(settings.playerName));
    for (int n = 0; n <= 9; ++n) {
        const QString name = QStringLiteral("CommbatMacro#%1").arg(n);
        replace(name + QStringLiteral(" ="),
                name + QStringLiteral(" = ") + quoted(settings.macros.value(n)));
    }

    advance(15);
    replace(QStringLiteral("SoundToggle ="),
            QStringLiteral("SoundToggle = ") + toggle(settings.sounds));
    advance(20);
    replace(QStringLiteral("MusicToggle ="),
            QStringLiteral("MusicToggle = ") + toggle(settings.music));
    replace(QStringLiteral("VoiceToggle ="),
            QStringLiteral("VoiceToggle = ") + toggle(settings.dukeTalk));
    advance(25);
    replace(QStringLiteral("AmbienceToggle ="),
            QStringLiteral("AmbienceToggle = ") + toggle(settings.ambientSounds));

    const QString widthKey = QStringLiteral("ScreenWidth = ");
    const QString heightKey = QStringLiteral("ScreenHeight = ");
    if (settings.screenMode == kVesaScreenMode) {
        replace(QStringLiteral("ScreenMode ="), QStringLiteral("ScreenMode = 1"));
        const auto& modes = vesaResolutions();
        if (settings.vesaIndex >= 0 && settings.vesaIndex < modes.size()) {
            const auto& mode = modes[settings.vesaIndex];
            replace(widthKey, widthKey + QString::number(mode.width));
            replace(heightKey, heightKey + QString::number(mode.height));
        }
    }
    advance(35);
    if (settings.screenMode && *settings.screenMode != kVesaScreenMode &&
        isVideoModeCode(*settings.screenMode)) {
        replace(QStringLiteral("ScreenMode ="),
                QStringLiteral("ScreenMode = ") + QString::number(*settings.screenMode));
        replace(widthKey, widthKey + QStringLiteral("320"));
        replace(heightKey, heightKey + QStringLiteral("200"));
    }
    advance(40);

    auto numberLine = [&](const char* name, qint64 value) {
        const QString key = QLatin1String(name) + QStringLiteral(" =");
        replace(key, key + QLatin1Char(' ') + signedNumberText(value));
    };
    numberLine("ScreenSize", 64 - 4 * qint64(settings.screenSizePosition));
    numberLine("ScreenGamma", 4 * qint64(settings.gammaPosition));
    numberLine("Shadows", settings.shadows);
    numberLine("Tilt", settings.tilt);
    numberLine("RunMode", settings.runMode);
    numberLine("CrossHairs", settings.crossHairs);
    numberLine("Detail", settings.detail);
    numberLine("Messages", settings.messages);

    if (settings.controllerType && isControllerCode(*settings.controllerType))
        replace(QStringLiteral("ControllerType ="),
                QStringLiteral("ControllerType = ") + QString::number(*settings.controllerType));
    advance(45);

    cfg.setText(text);
}

} // namespace setupfile
