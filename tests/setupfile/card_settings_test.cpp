/*
 * Checks how the sound and music values of the config file travel into the dialog's settings and
 * back. Tests take the fixture text, with a few lines changed by cfgWith, read it into a settings
 * object and compare list positions or the names found at them; the write tests put settings into
 * a TextBuffer and look at single lines or the whole text. A sound value without a choice leaves
 * its field as it was, so the state before a read matters. SoundSettings notes such lines in kept,
 * and a later write passes over them.
 */
#include "setupfile/card_settings.h"

#include "setupfile/cfg_fixture.h"
#include "setupfile/cfg_text.h"

#include <gtest/gtest.h>

using namespace setupfile;
using testfixture::lineStartingWith;

namespace {

// Values go in as given, blanks included, and the pairs are applied in order to the same text. A
// name the fixture lacks would leave the text as it was, and the case would then check the plain
// fixture; the expectation turns that into a failure that shows the name.
QString cfgWith(const QList<std::pair<QString, QString>>& values) {
    QString text = testfixture::setupProgramCfg();
    for (const auto& [name, value] : values) {
        // The " =" keeps the search off comment lines such as ";FXDevice", which name the key
        // first. With {"MixRate", "44100"} the line "MixRate = 11000" becomes "MixRate = 44100".
        const QString key = name + QStringLiteral(" =");
        EXPECT_TRUE(replaceCfgLine(text, key, key + QLatin1Char(' ') + value)) << qPrintable(name);
    }
    return text;
}

TEST(SoundSettings, ReadsTheFileOfTheSetupProgram) {
    SoundSettings settings;
    // The returned list names keys that could not be read, so empty means each one was found and
    // understood, here in a text with LF ends.
    EXPECT_TRUE(
        readSoundSettings(testfixture::setupProgramCfg(QStringLiteral("\n")), settings).isEmpty());
    // The settings hold positions, so the names are looked up again; value() gives an empty string
    // for a position outside the list. FXDevice 0 and BlasterType 3 together name this card, and
    // the file's "0x240" is matched with the list's "0X240".
    EXPECT_EQ(soundCardNames().value(settings.card), "Sound Blaster 2.0");
    EXPECT_EQ(blasterAddresses().value(settings.address), "0X240");
    EXPECT_EQ(blasterInterrupts().value(settings.interrupt), "7");
    EXPECT_EQ(blasterDma8Channels().value(settings.dma8), "3");
    EXPECT_EQ(blasterDma16Channels().value(settings.dma16), "6");
    EXPECT_EQ(settings.mixRate, 11000);
    EXPECT_EQ(settings.channels, 1);
    EXPECT_EQ(settings.bits, 8);
    EXPECT_EQ(settings.voices, 6);
    EXPECT_EQ(settings.reverseStereo, 1);
}

// Read unchanged, the fixture gives card 2, address 3, interrupt 2, rate 11000, 6 voices and
// reverse 1, so a row differs from these numbers just where its own values act. A refused value
// shows what was set before the read: interrupt 12 leaves position 1, and 0 or 9 voices leave 8.
// BlasterType decides the card for FXDevice 0, where type 3 gives card 2 and type 0 gives card 5;
// FXDevice 6 gives card 5 even with type 3 in the file.
TEST(SoundSettings, ValuesWithoutAChoiceLeaveThePreviousOne) {
    // Each case starts from a dialog that shows: no card, "0X220", "5", 22 Khz, 8 voices,
    // reverse ticked.
    const struct {
        const char* name;
        QList<std::pair<QString, QString>> values;
        // Expected position in soundCardNames(); -1 means that no card is selected.
        int card;
        int address;
        int interrupt;
        // The rate itself, not a position in a list.
        int mixRate;
        int voices;
        int reverse;
    } cases[] = {
        {"FXDevice 0, BlasterType 3",
         {{"FXDevice", "0"}, {"BlasterType", "3"}},
         2,
         3,
         2,
         11000,
         6,
         1},
        {"FXDevice 13 is None whatever the type",
         {{"FXDevice", "13"}, {"BlasterType", "2"}},
         0,
         3,
         2,
         11000,
         6,
         1},
        {"FXDevice 0, BlasterType 0",
         {{"FXDevice", "0"}, {"BlasterType", "0"}},
         5,
         3,
         2,
         11000,
         6,
         1},
        {"FXDevice 6", {{"FXDevice", "6"}}, 5, 3, 2, 11000, 6, 1},
        {"FXDevice 0, BlasterType 6 is not listed",
         {{"FXDevice", "0"}, {"BlasterType", "6"}},
         -1,
         3,
         2,
         11000,
         6,
         1},
        {"FXDevice 2 is not listed", {{"FXDevice", "2"}}, -1, 3, 2, 11000, 6, 1},
        {"interrupt 12 is not taken", {{"BlasterInterrupt", "12"}}, 2, 3, 1, 11000, 6, 1},
        {"interrupt 15", {{"BlasterInterrupt", "15"}}, 2, 3, 6, 11000, 6, 1},
        {"address in small letters", {{"BlasterAddress", "  0x220 "}}, 2, 1, 2, 11000, 6, 1},
        {"unlisted address", {{"BlasterAddress", "0x2A0"}}, 2, 1, 2, 11000, 6, 1},
        {"MixRate 44100", {{"MixRate", "44100"}}, 2, 3, 2, 22000, 6, 1},
        {"NumVoices 0", {{"NumVoices", "0"}}, 2, 3, 2, 11000, 8, 1},
        {"NumVoices 9", {{"NumVoices", "9"}}, 2, 3, 2, 11000, 8, 1},
        {"ReverseStereo 0", {{"ReverseStereo", "0"}}, 2, 3, 2, 11000, 6, 0},
        {"ReverseStereo 5", {{"ReverseStereo", "5"}}, 2, 3, 2, 11000, 6, 1},
    };
    for (const auto& c : cases) {
        // A new object for each case, since a value left by the case before would pass for the
        // previous one. Card and mixRate keep what SoundSettings starts with, -1 and 22000, which
        // the rows for unlisted cards and for 44100 expect.
        SoundSettings settings;
        settings.address = 1;
        settings.interrupt = 1;
        settings.voices = 8;
        settings.reverseStereo = 1;
        readSoundSettings(cfgWith(c.values), settings);
        EXPECT_EQ(settings.card, c.card) << c.name;
        EXPECT_EQ(settings.address, c.address) << c.name;
        EXPECT_EQ(settings.interrupt, c.interrupt) << c.name;
        EXPECT_EQ(settings.mixRate, c.mixRate) << c.name;
        EXPECT_EQ(settings.voices, c.voices) << c.name;
        EXPECT_EQ(settings.reverseStereo, c.reverse) << c.name;
    }
}

// A value with no choice in the dialog must survive Set. Device and type share one entry,
// SoundCard, because together they name the card: a value that cannot be shown in either one keeps
// both lines. A near match is not enough, so 22050 is kept although 22000 is a choice.
TEST(SoundSettings, SetKeepsTheLinesOfValuesTheDialogCouldNotShow) {
    const struct {
        const char* name;
        QList<std::pair<QString, QString>> values;
        // What the read has to note as not shown, compared as a whole, so an extra entry fails as
        // well as a missing one.
        KeptCardLines kept;
    } cases[] = {
        {"a card the list lacks", {{"FXDevice", "0"}, {"BlasterType", "6"}}, {CardLine::SoundCard}},
        {"FXDevice 2", {{"FXDevice", "2"}}, {CardLine::SoundCard}},
        {"a type not set", {{"BlasterType", "~"}}, {CardLine::SoundCard}},
        {"44.1 kHz", {{"MixRate", "44100"}}, {CardLine::MixRate}},
        {"22050 of a port", {{"MixRate", "22050"}}, {CardLine::MixRate}},
        {"bits, channels",
         {{"NumBits", "24"}, {"NumChannels", "4"}},
         {CardLine::Bits, CardLine::Channels}},
        {"32 voices", {{"NumVoices", "32"}}, {CardLine::Voices}},
        {"reverse 5", {{"ReverseStereo", "5"}}, {CardLine::ReverseStereo}},
        {"everything shown", {}, {}},
    };
    for (const auto& c : cases) {
        // The dialog still shows another card and other values from an earlier opening.
        SoundSettings settings;
        // These differ from the fixture so that mistakes show in the text: writing a kept line
        // would turn 44100 into 8000, and a field the read forgets would turn 11000 into 8000.
        settings.card = 7;
        settings.mixRate = 8000;
        settings.bits = 16;
        settings.channels = 2;
        settings.voices = 2;
        const QString text = cfgWith(c.values);
        readSoundSettings(text, settings);
        EXPECT_EQ(settings.kept, c.kept) << c.name;

        core::TextBuffer buffer;
        buffer.setText(text);
        writeSoundSettings(settings, buffer);
        EXPECT_EQ(buffer.text(), text) << c.name << ": Set without a change changes nothing";

        settings.kept.clear(); // the user chose every value
        writeSoundSettings(settings, buffer);
        // Clearing kept leaves the fields as they are. Where the card was kept, the read left
        // position 7, which is written as FXDevice 8; in the other cases it found position 2,
        // written as FXDevice 0.
        EXPECT_EQ(lineStartingWith(buffer.text(), "FXDevice"),
                  c.kept.count(CardLine::SoundCard) ? "FXDevice = 8" : "FXDevice = 0")
            << c.name;
    }
}

TEST(SoundSettings, UnreadableValuesArriveAsZero) {
    QString text = testfixture::setupProgramCfg();
    // Just the setting's line holds this text. The comment ";FXDevice" stays in the file and must
    // not count as the key.
    text.replace(QStringLiteral("FXDevice = 0\r\n"), QString());
    text.replace(QStringLiteral("BlasterType = 3"), QStringLiteral("BlasterType = 0"));
    SoundSettings settings;
    // The missing key is reported by name, yet the read goes on with 0 for it. FXDevice 0 with
    // BlasterType 0 then gives position 5.
    EXPECT_EQ(readSoundSettings(text, settings), QStringList{"FXDevice (missing)"});
    EXPECT_EQ(soundCardNames().value(settings.card), "Sound Blaster 16 or AWE32");
}

// No read has filled these settings, so kept has no entries and the lines are replaced. Each
// position is turned back into a pair of device and type: 7 gives 8 and 6, and None gives 13 with
// type 6 too. Without a selection, -1, both lines get 0.
TEST(SoundSettings, SetWritesTheCardAndTheMixingLines) {
    const struct {
        const char* name;
        int card;
        QString fxDevice;
        QString blasterType;
    } cases[] = {
        {"Sound Blaster 2.0", 2, "FXDevice = 0", "BlasterType = 3"},
        {"None", 0, "FXDevice = 13", "BlasterType = 6"},
        {"SoundScape", 7, "FXDevice = 8", "BlasterType = 6"},
        {"no card", -1, "FXDevice = 0", "BlasterType = 0"},
    };
    for (const auto& c : cases) {
        SoundSettings settings;
        settings.card = c.card;
        settings.address = 0; // shown only: the file keeps 0x240
        // These values differ from the fixture's 6, 1, 8, 11000 and 1, so a line left unwritten
        // fails its check below.
        settings.voices = 3;
        settings.reverseStereo = 0;
        settings.bits = 16;
        settings.mixRate = 8000;
        settings.channels = 2;
        core::TextBuffer buffer;
        buffer.setText(testfixture::setupProgramCfg());
        writeSoundSettings(settings, buffer);
        const QString& text = buffer.text();
        // The prefix has to stand at the start of a line, so ";FXDevice" is not picked although it
        // comes first.
        EXPECT_EQ(lineStartingWith(text, "FXDevice"), c.fxDevice) << c.name;
        EXPECT_EQ(lineStartingWith(text, "BlasterType"), c.blasterType) << c.name;
        EXPECT_EQ(lineStartingWith(text, "NumVoices"), "NumVoices = 3") << c.name;
        EXPECT_EQ(lineStartingWith(text, "ReverseStereo"), "ReverseStereo = 0") << c.name;
        EXPECT_EQ(lineStartingWith(text, "NumBits"), "NumBits = 16") << c.name;
        EXPECT_EQ(lineStartingWith(text, "MixRate"), "MixRate = 8000") << c.name;
        EXPECT_EQ(lineStartingWith(text, "NumChannels"), "NumChannels = 2") << c.name;
        EXPECT_EQ(lineStartingWith(text, "BlasterAddress"), "BlasterAddress = 0x240") << c.name;
        // The comment naming the key is not taken for the setting.
        EXPECT_TRUE(text.contains("[Sound Setup]\r\n;FXDevice\r\n")) << c.name;
    }
}

// Names are compared exactly as the lists spell them, with "0X300" for the file's "0x300". An
// empty name stands for no selection, since value() returns an empty string for a position outside
// the list. The two rows with an odd MusicDevice differ: 12 is a readable number without an entry
// and selects nothing, while &HFFFFFFFFFF does not fit 32 bits, counts as 0 and shows Sound
// Blaster. In both, the line in the file stays as it was.
TEST(MusicSettings, ReadAndSet) {
    const struct {
        const char* name;
        QList<std::pair<QString, QString>> values;
        QString card;
        QString port;
        QString emu;
        QString writtenDevice;
        QString writtenPort;
    } cases[] = {
        {"the setup program's file",
         {},
         "Gravis Ultra Souind",
         "0X300",
         "0X640",
         "MusicDevice = 9",
         "MidiPort = 0x300"},
        {"MidiPort 0x330",
         {{"MidiPort", "0x330"}},
         "Gravis Ultra Souind",
         "0X330",
         "0X640",
         "MusicDevice = 9",
         "MidiPort = 0x330"},
        {"General MIDI",
         {{"MusicDevice", "4"}},
         "General Midi",
         "0X300",
         "0X640",
         "MusicDevice = 4",
         "MidiPort = 0x300"},
        {"unlisted port keeps its line",
         {{"MidiPort", "0x310"}, {"BlasterEmu", "0x670"}},
         "Gravis Ultra Souind",
         "",
         "",
         "MusicDevice = 9",
         "MidiPort = 0x310"},
        {"unlisted code selects nothing and keeps its line",
         {{"MusicDevice", "12"}},
         "",
         "0X300",
         "0X640",
         "MusicDevice = 12",
         "MidiPort = 0x300"},
        {"unreadable code is Sound Blaster",
         {{"MusicDevice", "&HFFFFFFFFFF"}},
         "Sound Blaster",
         "0X300",
         "0X640",
         "MusicDevice = &HFFFFFFFFFF",
         "MidiPort = 0x300"},
    };
    for (const auto& c : cases) {
        MusicSettings settings;
        readMusicSettings(cfgWith(c.values), settings);
        EXPECT_EQ(musicCardNames().value(settings.card), c.card) << c.name;
        EXPECT_EQ(midiPorts().value(settings.port), c.port) << c.name;
        EXPECT_EQ(aweEmuAddresses().value(settings.aweEmu), c.emu) << c.name;

        // The write follows the read with no choice made in between, so the expected lines are the
        // ones the case put in.
        core::TextBuffer buffer;
        buffer.setText(cfgWith(c.values));
        writeMusicSettings(settings, buffer);
        EXPECT_EQ(lineStartingWith(buffer.text(), "MusicDevice"), c.writtenDevice) << c.name;
        EXPECT_EQ(lineStartingWith(buffer.text(), "MidiPort"), c.writtenPort) << c.name;
        // These two comment lines name the keys before the settings do and must come through the
        // write untouched.
        EXPECT_TRUE(buffer.text().contains(";MusicDevice\r\n;MidiPort\r\n")) << c.name;
    }
}

} // namespace
