#include "setupfile/card_settings.h"

#include "setupfile/cfg_text.h"

namespace setupfile {

// The dialogs read with the "Name =" keys and write with the same keys: the game's setup
// program names the keys bare in comment lines (";FXDevice"), and a bare key would
// rewrite such a comment instead of the setting.

const QList<SoundCard>& soundCards() {
    static const QList<SoundCard> cards = {
        {QStringLiteral("None"), 13, 6},
        {QStringLiteral("Sound Blaster or Compatible"), 0, 1},
        {QStringLiteral("Sound Blaster 2.0"), 0, 3},
        {QStringLiteral("Sound Blaster Pro (Old)"), 0, 2},
        {QStringLiteral("Sound Blaster Pro (New) 2.0"), 0, 4},
        {QStringLiteral("Sound Blaster 16 or AWE32"), 6, 6},
        {QStringLiteral("Pro Audio Spectrum"), 1, 6},
        {QStringLiteral("SoundScape"), 8, 6},
    };
    return cards;
}

QStringList soundCardNames() {
    QStringList names;
    for (const auto& card : soundCards())
        names << card.name;
    return names;
}

QStringList blasterAddresses() {
    return {QStringLiteral("0X210"), QStringLiteral("0X220"), QStringLiteral("0X230"),
            QStringLiteral("0X240"), QStringLiteral("0X250"), QStringLiteral("0X260"),
            QStringLiteral("0X270"), QStringLiteral("0X280")};
}

QStringList blasterInterrupts() {
    return {QStringLiteral("2"),  QStringLiteral("5"),  QStringLiteral("7"), QStringLiteral("10"),
            QStringLiteral("11"), QStringLiteral("12"), QStringLiteral("15")};
}

QStringList blasterDma8Channels() {
    return {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")};
}

QStringList blasterDma16Channels() {
    return {QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7")};
}

int soundCardIndex(int fxDevice, int blasterType) {
    switch (fxDevice) {
    case 13:
        return 0;
    case 0:
        switch (blasterType) {
        case 1:
            return 1;
        case 3:
            return 2;
        case 2:
            return 3;
        case 4:
            return 4;
        case 0:
            return 5;
        }
        return -1;
    case 6:
        return 5;
    case 1:
        return 6;
    case 8:
        return 7;
    }
    return -1;
}

namespace {

class Reader {
  public:
    Reader(const QString& text, int& unreadable) : m_text(text), m_unreadable(unreadable) {}

    int value(const char* key) {
        const CfgNumber number = GetCfgValue(m_text, QString::fromLatin1(key));
        if (!number.ok)
            ++m_unreadable;
        return number.value;
    }

    // The raw text, trimmed and in capitals, for the lists that show hexadecimal texts.
    QString upperText(const char* key) const {
        return Getstrnoqfromline(m_text, QString::fromLatin1(key)).trimmed().toUpper();
    }

  private:
    const QString& m_text;
    int& m_unreadable;
};

void selectEqual(const QStringList& entries, const QString& text, int& selection) {
    const int index = entries.indexOf(text);
    if (index >= 0)
        selection = index;
}

// Replaces the line of key "<name> =" with "<name> = <value>".
void writeLine(QString& text, const char* name, const QString& value) {
    const QString key = QString::fromLatin1(name) + QStringLiteral(" =");
    replaceCfgLine(text, key, key + QLatin1Char(' ') + value);
}

} // namespace

int readSoundSettings(const QString& text, SoundSettings& settings) {
    int unreadable = 0;
    Reader read(text, unreadable);
    settings.kept.clear();
    // A value that is not set, or that no choice shows, keeps its line.
    auto shown = [&](bool selected, SoundLine line) {
        if (!selected)
            settings.kept.insert(line);
    };
    auto isSet = [&](const char* key, SoundLine line) {
        const bool set = !cfgValueNotSet(text, QString::fromLatin1(key));
        shown(set, line);
        return set;
    };

    if (isSet("FXDevice =", SoundLine::Card) && isSet("BlasterType =", SoundLine::Card)) {
        const int fxDevice = read.value("FXDevice =");
        const int blasterType = read.value("BlasterType =");
        const int card = soundCardIndex(fxDevice, blasterType);
        if (card >= 0)
            settings.card = card;
        shown(card >= 0, SoundLine::Card);
    }

    selectEqual(blasterAddresses(), read.upperText("BlasterAddress ="), settings.address);

    // 12 is offered in the list but never taken from the file.
    const int interrupt = read.value("BlasterInterrupt =");
    if (interrupt != 12)
        selectEqual(blasterInterrupts(), QString::number(interrupt), settings.interrupt);
    selectEqual(blasterDma8Channels(), QString::number(read.value("BlasterDma8 =")), settings.dma8);
    selectEqual(blasterDma16Channels(), QString::number(read.value("BlasterDma16 =")),
                settings.dma16);

    if (isSet("MixRate =", SoundLine::MixRate)) {
        const int rate = read.value("MixRate =");
        if (kMixRates.contains(rate))
            settings.mixRate = rate;
        shown(kMixRates.contains(rate), SoundLine::MixRate);
    }
    if (isSet("NumChannels =", SoundLine::Channels)) {
        const int channels = read.value("NumChannels =");
        if (channels == 1 || channels == 2)
            settings.channels = channels;
        shown(channels == 1 || channels == 2, SoundLine::Channels);
    }
    if (isSet("NumBits =", SoundLine::Bits)) {
        const int bits = read.value("NumBits =");
        if (bits == 8 || bits == 16)
            settings.bits = bits;
        shown(bits == 8 || bits == 16, SoundLine::Bits);
    }

    // Values the slider or the check box cannot show leave them as they were.
    if (isSet("NumVoices =", SoundLine::Voices)) {
        const int voices = read.value("NumVoices =");
        if (voices >= 1 && voices <= 8)
            settings.voices = voices;
        shown(voices >= 1 && voices <= 8, SoundLine::Voices);
    }
    if (isSet("ReverseStereo =", SoundLine::ReverseStereo)) {
        const int reverse = read.value("ReverseStereo =");
        if (reverse >= 0 && reverse <= 2)
            settings.reverseStereo = reverse;
        shown(reverse >= 0 && reverse <= 2, SoundLine::ReverseStereo);
    }
    return unreadable;
}

void writeSoundSettings(const SoundSettings& settings, core::TextBuffer& cfg) {
    QString text = cfg.text();
    auto write = [&](SoundLine line, const char* name, int value) {
        if (!settings.kept.count(line))
            writeLine(text, name, QString::number(value));
    };
    const auto& cards = soundCards();
    const bool chosen = settings.card >= 0 && settings.card < cards.size();
    write(SoundLine::Card, "FXDevice", chosen ? cards[settings.card].fxDevice : 0);
    write(SoundLine::Card, "BlasterType", chosen ? cards[settings.card].blasterType : 0);
    write(SoundLine::Voices, "NumVoices", settings.voices);
    write(SoundLine::ReverseStereo, "ReverseStereo", settings.reverseStereo);
    write(SoundLine::Bits, "NumBits", settings.bits);
    write(SoundLine::MixRate, "MixRate", settings.mixRate);
    write(SoundLine::Channels, "NumChannels", settings.channels);
    cfg.setText(text);
}

const QList<MusicCard>& musicCards() {
    static const QList<MusicCard> cards = {
        {QStringLiteral("None"), 13},
        {QStringLiteral("Gravis Ultra Souind"), 9},
        {QStringLiteral("Sound Blaster"), 0},
        {QStringLiteral("Sound Man 16"), 2},
        {QStringLiteral("Pro Audio Spectrum"), 1},
        {QStringLiteral("AWE 32"), 6},
        {QStringLiteral("SoundScape"), 8},
        {QStringLiteral("Wave Blaster"), 7},
        {QStringLiteral("General Midi"), 4},
        {QStringLiteral("Sound Canvas"), 5},
        {QStringLiteral("Adlib"), 3},
    };
    return cards;
}

QStringList musicCardNames() {
    QStringList names;
    for (const auto& card : musicCards())
        names << card.name;
    return names;
}

QStringList aweEmuAddresses() {
    return {QStringLiteral("0X610"), QStringLiteral("0X620"), QStringLiteral("0X630"),
            QStringLiteral("0X640"), QStringLiteral("0X650"), QStringLiteral("0X660"),
            QStringLiteral("0X680")};
}

QStringList midiPorts() {
    return {QStringLiteral("0X220"), QStringLiteral("0X230"), QStringLiteral("0X240"),
            QStringLiteral("0X250"), QStringLiteral("0X300"), QStringLiteral("0X320"),
            QStringLiteral("0X330"), QStringLiteral("0X332"), QStringLiteral("0X334"),
            QStringLiteral("0X336"), QStringLiteral("0X340"), QStringLiteral("0X360")};
}

int readMusicSettings(const QString& text, MusicSettings& settings) {
    int unreadable = 0;
    Reader read(text, unreadable);

    const int device = read.value("MusicDevice =");
    const auto& cards = musicCards();
    for (int i = 0; i < cards.size(); ++i) {
        if (cards[i].musicDevice == device)
            settings.card = i;
    }
    selectEqual(midiPorts(), read.upperText("MidiPort ="), settings.port);
    selectEqual(aweEmuAddresses(), read.upperText("BlasterEmu ="), settings.aweEmu);
    return unreadable;
}

void writeMusicSettings(const MusicSettings& settings, core::TextBuffer& cfg) {
    QString text = cfg.text();
    const auto& cards = musicCards();
    const bool chosen = settings.card >= 0 && settings.card < cards.size();
    writeLine(text, "MusicDevice", QString::number(chosen ? cards[settings.card].musicDevice : 0));
    // An empty port would leave the game without one; keep the file's value instead.
    const QStringList ports = midiPorts();
    if (settings.port >= 0 && settings.port < ports.size())
        writeLine(text, "MidiPort", ports[settings.port]);
    const QStringList emus = aweEmuAddresses();
    if (settings.aweEmu >= 0 && settings.aweEmu < emus.size())
        writeLine(text, "BlasterEmu", emus[settings.aweEmu]);
    cfg.setText(text);
}

} // namespace setupfile
