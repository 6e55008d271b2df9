#pragma once

#include "core/text_buffer.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <set>

// The sound-effects and music card choices of DUKE3D.CFG as plain data, read from and
// written into the setup file's text.
namespace setupfile {

struct SoundCard {
    QString name;
    int fxDevice;    // written as FXDevice
    int blasterType; // written as BlasterType
};
// The sound card list in its order ("None" first).
const QList<SoundCard>& soundCards();
QStringList soundCardNames();
QStringList blasterAddresses();  // "0X210" .. "0X280"
QStringList blasterInterrupts(); // "2", "5", "7", "10", "11", "12", "15"
QStringList blasterDma8Channels();
QStringList blasterDma16Channels();
// The sound card list's entry for the setup file's codes; -1 for a combination it lacks.
int soundCardIndex(int fxDevice, int blasterType);

// The settings of the card dialogs that Set writes, by their lines: the sound card
// dialog's, then the music card dialog's.
enum class CardLine {
    SoundCard,
    MixRate,
    Bits,
    Channels,
    Voices,
    ReverseStereo,
    MusicCard,
    MidiPort,
    AweEmu
};
// Lines whose value a card dialog could not show ("~" included): Set leaves them as they
// are until the user chooses a value for them.
using KeptCardLines = std::set<CardLine>;

// List selections are indexes, -1 for none.
struct SoundSettings {
    int card = -1;
    int address = -1;
    int interrupt = -1;
    int dma8 = -1;
    int dma16 = -1;
    int mixRate = 22000;   // 8000, 11000, 16000 or 22000
    int bits = 16;         // 8 or 16
    int channels = 2;      // 1 mono, 2 stereo
    int voices = 8;        // 1..8
    int reverseStereo = 0; // check state: 0 clear, 1 ticked, 2 greyed
    KeptCardLines kept;
};
inline const QList<int> kMixRates = {8000, 11000, 16000, 22000};

// Selects what the text's values name; a value with no matching choice leaves that
// choice as it was and its line in settings.kept (filled afresh). Returns the settings whose
// numbers could not be read (they count as 0), as cfgSettingText names them.
QStringList readSoundSettings(const QString& text, SoundSettings& settings);
// Writes the card, voices, reverse, bits, rate and channels lines, but for the kept and those
// whose value the text already gives (in whatever spelling or codes). The address,
// interrupt and DMA lists only show the file's values: a choice there that the read did
// not confirm could otherwise overwrite a setting the lists cannot show.
void writeSoundSettings(const SoundSettings& settings, core::TextBuffer& cfg);

struct MusicCard {
    QString name;
    int musicDevice;
};
const QList<MusicCard>& musicCards();
QStringList musicCardNames();
QStringList aweEmuAddresses(); // BlasterEmu: "0X610" .. "0X680"
QStringList midiPorts();       // MidiPort: "0X220" .. "0X360"
inline const QString kDefaultAweEmuAddress = QStringLiteral("0X620");
inline const QString kDefaultMidiPort = QStringLiteral("0X330");

struct MusicSettings {
    int card = -1;
    int aweEmu = -1; // aweEmuAddresses() index
    int port = -1;   // midiPorts() index
    KeptCardLines kept;
};

// Selects what the text's values name, as readSoundSettings does.
QStringList readMusicSettings(const QString& text, MusicSettings& settings);
// Writes MusicDevice, and MidiPort and BlasterEmu as their lists show them, but for the
// kept lines and those whose value the text already gives ("0x330" stays); a list with
// nothing selected leaves its line as it was.
void writeMusicSettings(const MusicSettings& settings, core::TextBuffer& cfg);

} // namespace setupfile
