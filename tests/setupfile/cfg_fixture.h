/*
 * Supplies a complete config text for tests and a way to pick one line out of a result. The lines
 * are held as a list without line ends; dukeCfgLines joins them, setupProgramCfg feeds it the
 * standard list, and paddedSetupProgramCfg makes that text longer. lineStartingWith goes the other
 * way, from a text back to a line. Tests compare against values set here, such as ScreenSize 48
 * and BlasterType 3, so a change to a line can change what they must expect.
 */
#pragma once

#include <QString>
#include <QStringList>

// A DUKE3D.CFG as the game's setup program lays it out: sections, comment blocks that
// name keys without " =", mixed letter case, "~" for unset numbers, CR LF line ends.
namespace testfixture {

// The lines must not end in CR or LF themselves, or the text gets blank lines. An empty list gives
// one bare line end, because the end is added after the join.
inline QString dukeCfgLines(const QStringList& lines,
                            const QString& lineEnd = QStringLiteral("\r\n")) {
    return lines.join(lineEnd) + lineEnd;
}

inline QStringList setupProgramCfgLines() {
    // Comments name keys such as ScreenMode and FXDevice ahead of their settings, so a search for
    // the bare name hits the comment, while the name with " =" hits the setting. The card tests
    // look for ";FXDevice" right after "[Sound Setup]" and for ";MidiPort" right after
    // ";MusicDevice", so nothing may be put between those lines.
    return {
        QStringLiteral(";"),
        QStringLiteral("; The player's game settings"),
        QStringLiteral(";"),
        QStringLiteral("[Setup]"),
        QStringLiteral("SetupVersion = \"1.3D\""),
        QStringLiteral(""),
        QStringLiteral("[Screen Setup]"),
        QStringLiteral(";"),
        QStringLiteral(";ScreenMode"),
        QStringLiteral(";  0 for 320 x 200"),
        QStringLiteral(";  1 for VESA"),
        QStringLiteral(";  2 for a buffered screen"),
        QStringLiteral(";"),
        QStringLiteral(";ScreenWidth of a VESA mode"),
        QStringLiteral(";ScreenHeight of a VESA mode"),
        QStringLiteral("; "),
        QStringLiteral("ScreenMode = 1"),
        QStringLiteral("ScreenWidth = 640"),
        QStringLiteral("ScreenHeight = 480"),
        QStringLiteral("Shadows = 1"),
        QStringLiteral("Environment = 0"),
        QStringLiteral("Detail = 0"),
        QStringLiteral("Tilt = 1"),
        QStringLiteral("Messages = 1"),
        QStringLiteral("Out = 0"),
        QStringLiteral("ScreenSize = 48"),
        QStringLiteral("ScreenGamma = 12"),
        QStringLiteral(""),
        QStringLiteral("[Sound Setup]"),
        QStringLiteral(";FXDevice"),
        QStringLiteral(";  0 for the usual card"),
        QStringLiteral(";MusicDevice"),
        QStringLiteral(";MidiPort"),
        QStringLiteral("FXDevice = 0"),
        QStringLiteral("MusicDevice = 9"),
        QStringLiteral("FXVolume = 220"),
        QStringLiteral("MusicVolume = 200"),
        QStringLiteral("NumVoices = 6"),
        QStringLiteral("NumChannels = 1"),
        QStringLiteral("NumBits = 8"),
        QStringLiteral("MixRate = 11000"),
        QStringLiteral("MidiPort = 0x300"),
        QStringLiteral("BlasterAddress = 0x240"),
        QStringLiteral("BlasterType = 3"),
        QStringLiteral("BlasterInterrupt = 7"),
        QStringLiteral("BlasterDma8 = 3"),
        QStringLiteral("BlasterDma16 = 6"),
        QStringLiteral("BlasterEmu = 0x640"),
        QStringLiteral("ReverseStereo = 1"),
        QStringLiteral("SoundToggle = 1"),
        QStringLiteral("VoiceToggle = 1"),
        QStringLiteral("AmbienceToggle = 1"),
        QStringLiteral("MusicToggle = 1"),
        QStringLiteral(""),
        QStringLiteral("[KeyDefinitions]"),
        QStringLiteral("Move_Forward = \"Up\" \"Kpad8\""),
        QStringLiteral("Turn_Left = \"Left\" \"KPad4\""),
        QStringLiteral(""),
        QStringLiteral("[Controls]"),
        QStringLiteral(";ControllerType"),
        QStringLiteral(";  0 for the keyboard alone"),
        QStringLiteral("ControllerType = 1"),
        QStringLiteral("JoystickPort = 0"),
        QStringLiteral("MouseSensitivity = 32768"),
        QStringLiteral(""),
        QStringLiteral("[Comm Setup]"),
        QStringLiteral("ComPort = 2"),
        QStringLiteral("IrqNumber = ~"),
        QStringLiteral("PlayerName = \"DUKE\""),
        QStringLiteral("RTSName = \"DUKE.RTS\""),
        QStringLiteral("CommbatMacro#0 = \"Nice shot.\""),
        QStringLiteral("CommbatMacro#1 = \"Over here!\""),
        QStringLiteral("CommbatMacro#2 = \"Cover me.\""),
        QStringLiteral("CommbatMacro#3 = \"Back off!\""),
        QStringLiteral("CommbatMacro#4 = \"Round two?\""),
        QStringLiteral("CommbatMacro#5 = \"Good game.\""),
        QStringLiteral("CommbatMacro#6 = \"Watch the door.\""),
        QStringLiteral("CommbatMacro#7 = \"Too slow!\""),
        QStringLiteral("CommbatMacro#8 = \"Again?\""),
        QStringLiteral("CommbatMacro#9 = \"Later.\""),
        QStringLiteral(""),
        QStringLiteral("[Misc]"),
        QStringLiteral("Executions = 17"),
        QStringLiteral("RunMode = 1"),
        QStringLiteral("Crosshairs = 0"),
    };
}

inline QString setupProgramCfg(const QString& lineEnd = QStringLiteral("\r\n")) {
    return dukeCfgLines(setupProgramCfgLines(), lineEnd);
}

// The setup program's file grown to at least `bytes` characters with extra joystick lines
// "JoystickButton<n> = "Fire"" (n counting from 0), the size of a well-used file.
inline QString paddedSetupProgramCfg(int bytes) {
    QString text = setupProgramCfg();
    // size() counts characters, which for this ASCII text is also its length in bytes in UTF-8 or
    // Latin-1. Lines are added whole, so a text one character short still grows by 26 while n has
    // one digit. A goal already met adds nothing. The new lines follow [Misc] and so do not stand
    // under [Controls].
    for (int n = 0; text.size() < bytes; ++n)
        text += QStringLiteral("JoystickButton%1 = \"Fire\"\r\n").arg(n);
    return text;
}

// The whole line of the text that starts with prefix (ignoring case); empty when none.
inline QString lineStartingWith(const QString& text, const QString& prefix) {
    // replace() changes the string it is called on, hence the copy. CR LF becomes LF before the
    // split, so that the returned line has no CR at its end and equals a plain literal. A lone CR
    // does not split.
    const QStringList lines =
        QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).split(u'\n');
    for (const QString& line : lines) {
        // The first match in file order wins, and a prefix also fits longer names: "Screen" gives
        // "ScreenMode = 1". Include the " =" where names share a beginning.
        if (line.startsWith(prefix, Qt::CaseInsensitive))
            return line;
    }
    // A null string, which compares equal to "", so a failed lookup shows up in a test as an empty
    // line.
    return {};
}

} // namespace testfixture
