/*
 * Checks the way from setup file text to GameSettings and back, and replaceCfgLine, which swaps a
 * single line of the text. readSettingsFromCfg fills the settings and notes in kept those whose
 * file value no control can show. writeSettingsToCfg then edits a TextBuffer that must already
 * hold the text, leaving alone the lines of kept settings and those whose value has not changed.
 * Since a read leaves a kept setting at its earlier value, clearing kept before the next write
 * lets that earlier value into the file.
 */
#include "setupfile/game_settings.h"

#include "setupfile/cfg_fixture.h"
#include "setupfile/cfg_text.h"

#include <gtest/gtest.h>

using namespace setupfile;
using testfixture::lineStartingWith;

namespace {

// The check on the result matters because a prefix that matches nothing would leave the plain
// fixture, and the caller would then test a file without its special line.
QString withLine(const QString& prefix, const QString& replacement) {
    QString text = testfixture::setupProgramCfg();
    EXPECT_TRUE(replaceCfgLine(text, prefix, replacement)) << qPrintable(prefix);
    return text;
}

// Reads the text into fresh settings and writes them back into the same text.
QString roundTrip(const QString& text, GameSettings* read = nullptr) {
    GameSettings settings;
    readSettingsFromCfg(text, settings);
    // The write changes lines that are already in the buffer, so the text has to be loaded before
    // the call.
    core::TextBuffer buffer;
    buffer.setText(text);
    writeSettingsToCfg(settings, true, buffer);
    if (read)
        *read = settings;
    return buffer.text();
}

TEST(ReadSettingsFromCfg, TakesEverySettingOfAFileFromTheSetupProgram) {
    // Both line ends must give the same settings, so that no carriage return ends up in a value
    // such as the executions text.
    for (const QString& lineEnd : {QStringLiteral("\r\n"), QStringLiteral("\n")}) {
        GameSettings settings;
        const CfgReadOutcome outcome =
            readSettingsFromCfg(testfixture::setupProgramCfg(lineEnd), settings);

        EXPECT_TRUE(outcome.unreadableLines.isEmpty());
        EXPECT_FALSE(outcome.rejected);
        EXPECT_EQ(settings.screenSizePosition, 4);
        EXPECT_EQ(settings.gammaPosition, 3);
        EXPECT_EQ(settings.shadows, 1);
        EXPECT_EQ(settings.tilt, 1);
        EXPECT_EQ(settings.runMode, 1);
        EXPECT_EQ(settings.crossHairs, 0);
        EXPECT_EQ(settings.detail, 0);
        EXPECT_EQ(settings.messages, 1);
        EXPECT_EQ(settings.executions, "17");
        EXPECT_EQ(settings.screenMode, 1);
        EXPECT_TRUE(settings.vesaListEnabled);
        EXPECT_EQ(settings.vesaIndex, 7); // "640 X 480"
        EXPECT_EQ(settings.controllerType, 1);
    }
}

// Two kinds of value end up in kept. One that the control cannot take, such as 3 for a check box,
// also sets rejected; a "~" or a code without an option, such as ScreenMode 6, does not. Either
// way the line must come out of the write untouched.
TEST(ReadSettingsFromCfg, AValueItsControlCannotShowKeepsItsLineAndTheReadGoesOn) {
    const struct {
        const char* name;
        QString key;
        QString line;
        // The one setting expected in kept; Resolution is separate from VideoMode, so an unlisted
        // size does not hold back the screen mode itself.
        CfgSetting kept;
        bool reported; // a value the control cannot take, as against "not set" or no option
        // Keeping the video mode must keep the size lines too, or ScreenMode = 6 would be left
        // beside a size that belongs to another mode.
        QStringList keptLines;
    } cases[] = {
        {"ScreenSize 68 is position -1",
         "ScreenSize =",
         "ScreenSize = 68",
         CfgSetting::ScreenSize,
         true,
         {"ScreenSize = 68"}},
        {"ScreenSize 65535 of a port",
         "ScreenSize =",
         "ScreenSize = 65535",
         CfgSetting::ScreenSize,
         true,
         {"ScreenSize = 65535"}},
        {"ScreenGamma 63 of a port",
         "ScreenGamma =",
         "ScreenGamma = 63",
         CfgSetting::ScreenGamma,
         true,
         {"ScreenGamma = 63"}},
        {"a check box cannot take 3", "Tilt =", "Tilt = 3", CfgSetting::Tilt, true, {"Tilt = 3"}},
        {"nor -1", "Messages =", "Messages = -1", CfgSetting::Messages, true, {"Messages = -1"}},
        {"a sound box has no greyed state",
         "MusicToggle =",
         "MusicToggle = 2",
         CfgSetting::Music,
         true,
         {"MusicToggle = 2"}},
        {"~ is not set",
         "ScreenGamma =",
         "ScreenGamma = ~",
         CfgSetting::ScreenGamma,
         false,
         {"ScreenGamma = ~"}},
        {"~ check box", "Shadows =", "Shadows = ~", CfgSetting::Shadows, false, {"Shadows = ~"}},
        {"Crystal Eyes has no option",
         "ScreenMode =",
         "ScreenMode = 6",
         CfgSetting::VideoMode,
         false,
         {"ScreenMode = 6", "ScreenWidth = 640", "ScreenHeight = 480"}},
        {"~ screen mode",
         "ScreenMode =",
         "ScreenMode = ~",
         CfgSetting::VideoMode,
         false,
         {"ScreenMode = ~", "ScreenWidth = 640"}},
        {"a size the list lacks",
         "ScreenWidth =",
         "ScreenWidth = 1920",
         CfgSetting::Resolution,
         false,
         {"ScreenMode = 1", "ScreenWidth = 1920", "ScreenHeight = 480"}},
        {"an external controller",
         "ControllerType =",
         "ControllerType = 3",
         CfgSetting::Controller,
         false,
         {"ControllerType = 3"}},
    };
    for (const auto& c : cases) {
        const QString text = withLine(c.key, c.line);
        // The controls still show other choices, from an earlier file.
        GameSettings settings;
        // A write that ignored kept would put these values into the file, for example ScreenMode =
        // 3 where the file has 6.
        settings.screenMode = 3;
        settings.vesaIndex = 0;
        settings.controllerType = 2;
        settings.screenSizePosition = 9;
        settings.gammaPosition = 5;
        settings.shadows = 0;
        settings.tilt = 0;
        settings.messages = 0;
        settings.music = true;
        const CfgReadOutcome outcome = readSettingsFromCfg(text, settings);
        EXPECT_EQ(outcome.rejected, c.reported) << c.name;
        // Comparing the whole set shows that one odd value holds back its own setting and no
        // other.
        EXPECT_EQ(settings.kept, KeptCfgSettings{c.kept}) << c.name;
        // The values after it are read all the same.
        EXPECT_EQ(settings.executions, "17") << c.name;
        EXPECT_EQ(settings.runMode, 1) << c.name;
        EXPECT_EQ(settings.detail, 0) << c.name;

        core::TextBuffer buffer;
        buffer.setText(text);
        writeSettingsToCfg(settings, true, buffer);
        const QString& written = buffer.text();
        // The search text is the key with its following blank, "ScreenSize " for "ScreenSize =
        // 68", so a longer key that starts the same way cannot match.
        for (const QString& line : c.keptLines)
            EXPECT_EQ(lineStartingWith(written, line.section(' ', 0, 0) + ' '), line) << c.name;
    }
}

// A source port's file: LF line ends, a gamma beyond the slider, the sound boxes as the
// player left them.
TEST(SettingsRoundTrip, APortsLfFileKeepsThePlayersValues) {
    QString text = testfixture::setupProgramCfg(QStringLiteral("\n"));
    // Each replacement must succeed, or the checks below would look at the fixture's own values
    // instead of the player's.
    for (const auto& [key, line] : {std::pair{"ScreenGamma =", "ScreenGamma = 63"},
                                    {"Crosshairs =", "Crosshairs = 1"},
                                    {"MusicToggle =", "MusicToggle = 0"},
                                    {"VoiceToggle =", "VoiceToggle = 0"}})
        ASSERT_TRUE(replaceCfgLine(text, QString::fromLatin1(key), QString::fromLatin1(line)));
    GameSettings read;
    const QString written = roundTrip(text, &read);

    EXPECT_FALSE(read.music);
    EXPECT_FALSE(read.dukeTalk);
    EXPECT_TRUE(read.sounds);
    // The write must take over the file's line ends: no carriage return may appear, and the equal
    // count of line feeds shows that no line was added or lost.
    EXPECT_FALSE(written.contains(u'\r'));
    EXPECT_EQ(written.count(u'\n'), text.count(u'\n'));
    EXPECT_EQ(lineStartingWith(written, "ScreenGamma"), "ScreenGamma = 63");
    // A changed RunMode is written with two blanks after the equals sign, as in "RunMode =  0"
    // further down. The single blank here therefore shows that the line was left as it was read.
    EXPECT_EQ(lineStartingWith(written, "RunMode"), "RunMode = 1");
    // The prefix is spelled with a capital H and the file's key without one, so this lookup
    // depends on letter case being ignored.
    EXPECT_EQ(lineStartingWith(written, "CrossHairs"), "Crosshairs = 1");
    EXPECT_EQ(lineStartingWith(written, "MusicToggle"), "MusicToggle = 0");
    EXPECT_EQ(lineStartingWith(written, "VoiceToggle"), "VoiceToggle = 0");
    EXPECT_EQ(lineStartingWith(written, "SoundToggle"), "SoundToggle = 1");
    EXPECT_EQ(lineStartingWith(written, "ScreenMode"), "ScreenMode = 1");
    EXPECT_EQ(lineStartingWith(written, "ScreenWidth"), "ScreenWidth = 640");
    EXPECT_EQ(lineStartingWith(written, "ControllerType"), "ControllerType = 1");
}

TEST(ReadSettingsFromCfg, NamesValuesItCouldNotReadAndGoesOnWithZero) {
    QString text = testfixture::setupProgramCfg();
    // Misspelling the key makes the setting absent, while the next replacement keeps the key and
    // gives it a number too large for a 32-bit int, whose limit is 2147483647.
    text.replace(QStringLiteral("Executions = 17"), QStringLiteral("Executionz = 17"));
    text.replace(QStringLiteral("ControllerType = 1"),
                 QStringLiteral("ControllerType = 9999999999"));

    GameSettings settings;
    const CfgReadOutcome outcome = readSettingsFromCfg(text, settings);

    // An absent key is reported by name with "(missing)", an unreadable value by its whole line,
    // in the order Executions, then ControllerType.
    EXPECT_EQ(outcome.unreadableLines,
              (QStringList{"Executions (missing)", "ControllerType = 9999999999"}));
    // Unreadable and rejected are separate outcomes: a value that could not be read becomes 0, and
    // 0 is one the control can take.
    EXPECT_FALSE(outcome.rejected);
    EXPECT_EQ(settings.executions, "0");
    EXPECT_EQ(settings.controllerType, 0); // 0 is an ordinary value: "Keyboard Only"
}

TEST(ReadSettingsFromCfg, ScreenModeAndResolution) {
    const struct {
        const char* name;
        QString mode;
        QString width;
        QString height;
        // Holds no value when the file's mode has no option to select, as with mode 6.
        std::optional<int> screenMode;
        // In these rows the list is open for mode 1 alone, although the index is worked out for
        // the other modes as well: mode 2 with 640 by 480 still gives entry 7.
        bool listEnabled;
        // -1 stands for no entry, as for 512 by 384; 0 is a real entry, the one for 320 by 200.
        int vesaIndex;
    } cases[] = {
        {"VESA 640 X 480", "1", "640", "480", 1, true, 7},
        {"resolution chosen whatever the mode", "2", "640", "480", 2, false, 7},
        {"mode 6 has no option", "6", "320", "200", std::nullopt, false, 0},
        {"last entry found in the text wins", "1", "360", "2400", 1, true, 3},
        {"1280 X 1024", "1", "1280", "1024", 1, true, 10},
        {"no entry matches", "1", "512", "384", 1, true, -1},
        {"red/blue", "7", "320", "200", 7, false, 0},
    };
    for (const auto& c : cases) {
        QString text = testfixture::setupProgramCfg();
        replaceCfgLine(text, u"ScreenMode =", QStringLiteral("ScreenMode = ") + c.mode);
        replaceCfgLine(text, u"ScreenWidth =", QStringLiteral("ScreenWidth = ") + c.width);
        replaceCfgLine(text, u"ScreenHeight =", QStringLiteral("ScreenHeight = ") + c.height);
        // Fresh settings are needed for the mode 6 row: the read leaves screenMode as it was, so
        // the empty value expected there is the one the settings started with.
        GameSettings settings;
        readSettingsFromCfg(text, settings);
        EXPECT_EQ(settings.screenMode, c.screenMode) << c.name;
        EXPECT_EQ(settings.vesaListEnabled, c.listEnabled) << c.name;
        EXPECT_EQ(settings.vesaIndex, c.vesaIndex) << c.name;
    }
}

// A write with nothing changed leaves each line as the file spells it, a value between
// the sliders' steps included.
TEST(SettingsRoundTrip, WritesBackWhatItReadAsTheFileHasIt) {
    const struct {
        const char* name;
        QString key;
        // Serves both as the line put into the file and as the line expected back, so odd blanks
        // and letter case have to survive. ScreenSize = 50 shows why: it reads as position 3, and
        // a line built from that position could not tell 50 from other sizes that share it.
        QString line;
    } cases[] = {
        {"ScreenSize 48", "ScreenSize =", "screensize = 48"},
        {"ScreenSize 50 is position 3", "ScreenSize =", "ScreenSize = 50"},
        {"ScreenSize with two blanks", "ScreenSize =", "ScreenSize =  64"},
        {"gamma 13 truncates", "ScreenGamma =", "ScreenGamma = 13"},
        {"empty gamma", "ScreenGamma =", "ScreenGamma = "},
        {"greyed check box", "Shadows =", "Shadows = 2"},
        {"mixed-case key", "Crosshairs =", "Crosshairs =1"},
        {"VESA size with a trailing blank", "ScreenWidth =", "ScreenWidth = 640 "},
        {"controller 6", "ControllerType =", "ControllerType =  6"},
        {"controller 3 keeps the previous choice", "ControllerType =", "ControllerType = 3"},
    };
    for (const auto& c : cases) {
        // Cuts "ScreenSize =" down to "ScreenSize", because some lines under test, such as
        // "Crosshairs =1", differ from the usual spacing around the equals sign.
        const QString prefix = c.key.section(QLatin1Char(' '), 0, 0);
        EXPECT_EQ(lineStartingWith(roundTrip(withLine(c.key, c.line)), prefix), c.line) << c.name;
    }

    // A file the program reads back gives the same settings again.
    GameSettings first;
    GameSettings second;
    // The second trip starts from the text the first one wrote, so a line written in a form the
    // reader cannot find would show up as a differing setting.
    const QString written = roundTrip(testfixture::setupProgramCfg(), &first);
    roundTrip(written, &second);
    EXPECT_EQ(second.screenSizePosition, first.screenSizePosition);
    EXPECT_EQ(second.gammaPosition, first.gammaPosition);
    EXPECT_EQ(second.screenMode, first.screenMode);
    EXPECT_EQ(second.vesaIndex, first.vesaIndex);
    EXPECT_EQ(second.controllerType, first.controllerType);
    EXPECT_EQ(second.detail, first.detail);
}

TEST(SettingsRoundTrip, UnknownCodesKeepTheirLinesUntilTheUserChooses) {
    GameSettings settings;
    settings.screenMode = 3;
    settings.controllerType = 2;
    QString text = testfixture::setupProgramCfg();
    replaceCfgLine(text, u"ScreenMode =", u"ScreenMode = 6");
    replaceCfgLine(text, u"ControllerType =", u"ControllerType = 3");
    // Neither code has an option, so the settings still say 3 and 2 afterwards, with both marked
    // as kept.
    readSettingsFromCfg(text, settings);

    core::TextBuffer buffer;
    buffer.setText(text);
    writeSettingsToCfg(settings, true, buffer);
    EXPECT_EQ(lineStartingWith(buffer.text(), "ScreenMode"), "ScreenMode = 6");
    // The size stays with the kept mode. Mode 3 in the settings would otherwise have set the width
    // to 320.
    EXPECT_EQ(lineStartingWith(buffer.text(), "ScreenWidth"), "ScreenWidth = 640");
    EXPECT_EQ(lineStartingWith(buffer.text(), "ControllerType"), "ControllerType = 3");

    settings.kept.clear(); // the user chose an option of each
    // Writes into the same buffer, which still holds codes 6 and 3, so any change below comes from
    // kept being empty.
    writeSettingsToCfg(settings, true, buffer);
    EXPECT_EQ(lineStartingWith(buffer.text(), "ScreenMode"), "ScreenMode = 3");
    // Mode 3 takes no size from the list, so choosing it puts the width back from 640 to 320.
    EXPECT_EQ(lineStartingWith(buffer.text(), "ScreenWidth"), "ScreenWidth = 320");
    EXPECT_EQ(lineStartingWith(buffer.text(), "ControllerType"), "ControllerType = 2");
}

// Mode 1 takes its size from the list entry, so index 11 gives 1600 by 1200, and index -1 leaves
// the file's size. Modes 0 and 5 write 320 by 200 whatever the index says. Without a mode, all
// three lines stay as they are, even with index 9 set.
TEST(WriteSettingsToCfg, VideoModeLines) {
    const struct {
        const char* name;
        std::optional<int> mode;
        int vesaIndex;
        QString screenMode;
        QString width;
        QString height;
    } cases[] = {
        {"VESA 1600 X 1200", 1, 11, "ScreenMode = 1", "ScreenWidth = 1600", "ScreenHeight = 1200"},
        {"VESA without an entry leaves the size", 1, -1, "ScreenMode = 1", "ScreenWidth = 640",
         "ScreenHeight = 480"},
        {"S3 writes 200 lines", 5, 11, "ScreenMode = 5", "ScreenWidth = 320", "ScreenHeight = 200"},
        {"standard", 0, 7, "ScreenMode = 0", "ScreenWidth = 320", "ScreenHeight = 200"},
        {"no option selected", std::nullopt, 9, "ScreenMode = 1", "ScreenWidth = 640",
         "ScreenHeight = 480"},
    };
    for (const auto& c : cases) {
        // Nothing is read into these settings, so no line is held back by kept and the result
        // depends on the mode and index alone.
        GameSettings settings;
        settings.screenMode = c.mode;
        settings.vesaIndex = c.vesaIndex;
        core::TextBuffer buffer;
        buffer.setText(testfixture::setupProgramCfg());
        writeSettingsToCfg(settings, true, buffer);
        EXPECT_EQ(lineStartingWith(buffer.text(), "ScreenMode"), c.screenMode) << c.name;
        EXPECT_EQ(lineStartingWith(buffer.text(), "ScreenWidth"), c.width) << c.name;
        EXPECT_EQ(lineStartingWith(buffer.text(), "ScreenHeight"), c.height) << c.name;
        // The comment lines that name the keys stay as they were.
        EXPECT_TRUE(buffer.text().contains(";ScreenWidth of a VESA mode\r\n")) << c.name;
    }
}

TEST(WriteSettingsToCfg, TextsTogglesAndProgress) {
    GameSettings settings;
    // With its line break written out, this name would put a second ScreenMode line into the file.
    // The write drops both break characters, so the rest stays inside the quotes as
    // "NukemScreenMode = 4".
    settings.playerName = QStringLiteral("Nukem\r\nScreenMode = 4");
    settings.macros = {QStringLiteral("First"), QStringLiteral("Say \"hi\"")};
    settings.music = false;
    settings.ambientSounds = false;
    core::TextBuffer buffer;
    buffer.setText(testfixture::setupProgramCfg(QStringLiteral("\n")));
    // Counted before the write, so that a break slipping through from the name or a macro would
    // raise the count.
    const qsizetype lines = buffer.text().count(u'\n');
    QList<int> progress;

    writeSettingsToCfg(settings, true, buffer, [&](int value) { progress << value; });

    const QString& text = buffer.text();
    EXPECT_EQ(text.count(u'\n'), lines);
    EXPECT_EQ(lineStartingWith(text, "PlayerName"), "PlayerName = \"NukemScreenMode = 4\"");
    EXPECT_EQ(lineStartingWith(text, "CommbatMacro#0"), "CommbatMacro#0 = \"First\"");
    EXPECT_EQ(lineStartingWith(text, "CommbatMacro#1"), "CommbatMacro#1 = \"Say hi\"")
        << "a quote would end the value early";
    // Only two macros were given; a later one is written as an empty pair of quotes, and its line
    // is not removed.
    EXPECT_EQ(lineStartingWith(text, "CommbatMacro#9"), "CommbatMacro#9 = \"\"");
    EXPECT_EQ(lineStartingWith(text, "SoundToggle"), "SoundToggle = 1");
    EXPECT_EQ(lineStartingWith(text, "MusicToggle"), "MusicToggle = 0");
    EXPECT_EQ(lineStartingWith(text, "AmbienceToggle"), "AmbienceToggle = 0");
    // No RTS file was chosen in these settings, and the line still holds a name instead of being
    // emptied.
    EXPECT_EQ(lineStartingWith(text, "RTSName"), "RTSName = \"DUKE.RTS\"");
    // The steps come in this order and end at 45, so adding or moving a progress call in the write
    // means changing this list. In the check after it, RunMode goes from 1 to 0 and gets two
    // blanks, while Crosshairs is 0 already and keeps its one.
    EXPECT_EQ(progress, (QList<int>{10, 15, 20, 25, 35, 40, 45}));
    // Only the value that differs from the file's is written.
    EXPECT_TRUE(text.contains("[Misc]\nExecutions = 17\nRunMode =  0\nCrosshairs = 0\n"));
}

TEST(WriteSettingsToCfg, AnEmptyNameBoxKeepsThePlayersName) {
    GameSettings settings;
    // Blanks alone count as empty. Writing them would replace DUKE with a name nobody can see.
    settings.playerName = QStringLiteral("  ");
    core::TextBuffer buffer;
    buffer.setText(testfixture::setupProgramCfg(QStringLiteral("\r\n")));
    writeSettingsToCfg(settings, true, buffer);
    EXPECT_EQ(lineStartingWith(buffer.text(), "PlayerName"), "PlayerName = \"DUKE\"");
}

// The flag picks one panel and the other is not consulted, even as a fallback: an unticked
// single-player box gives no path although the DukeMatch box is ticked and filled in.
TEST(RtsPathToWrite, TakesThePanelTheLaunchUses) {
    const struct {
        const char* name;
        bool singleplayer;
        // The values are the tick, the folder and the selected file name. The result joins the
        // last two with a slash after trimming the name, so "/rts" and "  MY.RTS " give
        // "/rts/MY.RTS".
        RtsChoice sp;
        RtsChoice dm;
        // No value means there is no path to write, which happens when the box is not ticked or no
        // file is selected.
        std::optional<QString> expected;
    } cases[] = {
        {"single player, trimmed",
         true,
         {true, "/rts", "  MY.RTS "},
         {true, "/dm", "DM.RTS"},
         QStringLiteral("/rts/MY.RTS")},
        {"single player not ticked",
         true,
         {false, "/rts", "MY.RTS"},
         {true, "/dm", "DM.RTS"},
         std::nullopt},
        {"single player without selection", true, {true, "/rts", ""}, {}, std::nullopt},
        {"DukeMatch ignores the single-player box",
         false,
         {true, "/rts", "MY.RTS"},
         {true, "/dm", "DM.RTS"},
         QStringLiteral("/dm/DM.RTS")},
        {"DukeMatch not ticked",
         false,
         {true, "/rts", "MY.RTS"},
         {false, "/dm", "DM.RTS"},
         std::nullopt},
    };
    for (const auto& c : cases) {
        GameSettings settings;
        settings.singlePlayerRts = c.sp;
        settings.dukeMatchRts = c.dm;
        EXPECT_EQ(rtsPathToWrite(settings, c.singleplayer), c.expected) << c.name;
    }
}

TEST(SettingsRoundTrip, ASixKilobyteFileKeepsTheLinesNoSettingOwns) {
    // A well-used file: the extra lines are the game's, not a setting's, and must come back
    // where they were; writing the result again changes nothing.
    const QString text = testfixture::paddedSetupProgramCfg(6 * 1024);
    const QString once = roundTrip(text);
    // Marks where the lines start that no setting here owns; everything from this point to the end
    // must come back character for character.
    const qsizetype extra = text.indexOf(QStringLiteral("JoystickButton0 ="));
    // indexOf returns -1 when the text is not found, and the comparison below would then no longer
    // be about the tail of the file.
    ASSERT_GT(extra, 0);
    EXPECT_TRUE(once.endsWith(text.mid(extra)));
    EXPECT_EQ(roundTrip(once), once);
}

} // namespace

// A key's line is replaced only up to its own line end; where the line ends were lost the
// text is left alone rather than cut after the key.
TEST(ReplaceCfgLine, NeverSwallowsTheSettingsAfterTheKey) {
    // A missing line end is not in itself a reason to refuse: "ScreenSize = 3" at the very end of
    // the text is replaced. Refused is a line with other settings joined to it, as in "ScreenSize
    // = 3Detail = 1", where replacing up to the end would delete Detail.
    const struct {
        const char* name;
        QString text;
        bool replaced;
        QString after;
    } cases[] = {
        {"last line without a line end", "Detail = 1\r\nScreenSize = 3", true,
         "Detail = 1\r\nScreenSize = 8"},
        {"text value holding =", "PlayerName = \"A=B\"\nScreenSize = 3", true,
         "PlayerName = \"A=B\"\nScreenSize = 8"},
        {"settings joined after it", "[Screen Setup]ScreenSize = 3Detail = 1", false,
         "[Screen Setup]ScreenSize = 3Detail = 1"},
        {"the whole file joined", testfixture::setupProgramCfg(""), false,
         testfixture::setupProgramCfg("")},
    };
    for (const auto& c : cases) {
        QString text = c.text;
        // The result and the text are checked together, because a refusal must return false and
        // also leave the text exactly as it was.
        EXPECT_EQ(replaceCfgLine(text, u"ScreenSize =", u"ScreenSize = 8"), c.replaced) << c.name;
        EXPECT_EQ(text, c.after) << c.name;
    }
}
