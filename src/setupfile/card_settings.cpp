/*
 * Converts between the card lines of the setup file's text and the list indexes and numbers that
 * the card dialogs hold. Both read functions go through one Reader, which turns codes into
 * choices, reports numbers it cannot read and records in the settings' kept set the lines that no
 * choice shows. Both write functions read the present text again into a fresh settings object and
 * let CfgLineWriter compare the two, so only changed choices reach the text. The kept set filled
 * by the read has to stay with the settings until the write, since it is what protects those
 * lines.
 */
#include "setupfile/card_settings.h"

#include "setupfile/cfg_text.h"

#include <algorithm>

namespace setupfile {

// The dialogs read with the "Name =" keys and write with the same keys: the game's setup
// program names the keys bare in comment lines (";FXDevice"), and a bare key would
// rewrite such a comment instead of the setting.

const QList<SoundCard>& soundCards() {
    // The positions in this table are the indexes that soundCardIndex returns as plain numbers and
    // that settings.card holds, so a row added or moved here needs the same change there.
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

// The blaster type matters only for device 0. For example (0, 3) gives 2, "Sound Blaster 2.0",
// while device 6 gives 5 whatever the type. The pair (0, 0) also gives 5, although the table's row
// for that entry holds 6 and 6; an unchanged selection therefore leaves a file with 0 and 0 as it
// is.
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
        // Reached for device 0 with a type outside 0 to 4, such as (0, 6); the caller then keeps
        // both card lines.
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

// Holds references only, so the text, the unreadable list and the kept set must outlive it. The
// read functions build it on the stack for a single pass.
class Reader {
  public:
    // Lines whose value no choice shows go to `kept`, emptied first.
    Reader(const QString& text, QStringList& unreadable, KeptCardLines& kept)
        : m_text(text), m_unreadable(unreadable), m_kept(kept) {
        // The settings object may come from an earlier read; an old entry left in the set would
        // stop a line from being written although it can now be shown.
        m_kept.clear();
    }

    int value(const char* key) {
        // A failed read is reported and still yields 0, so callers go on and test that 0 like a
        // number from the file.
        const CfgNumber number = GetCfgValue(m_text, QString::fromLatin1(key));
        if (!number.ok)
            m_unreadable << cfgSettingText(m_text, QString::fromLatin1(key));
        return number.value;
    }

    // The raw text, trimmed and in capitals, for the lists that show hexadecimal texts.
    QString upperText(const char* key) const {
        // The list entries are spelled in capitals, prefix included, so "0x220" in the file has to
        // become "0X220" before it can match.
        return Getstrnoqfromline(m_text, QString::fromLatin1(key)).trimmed().toUpper();
    }

    // A value that is not set, or that no choice shows, keeps its line.
    void shown(bool selected, CardLine line) {
        // Lines are only added here, never taken out. Where two keys share one CardLine, a failure
        // of either is enough to keep the line.
        if (!selected)
            m_kept.insert(line);
    }
    bool isSet(const char* key, CardLine line) {
        // An absent key counts as set, because only "~" means not set. It goes on to value(),
        // which reports it as missing and gives 0.
        const bool set = !cfgValueNotSet(m_text, QString::fromLatin1(key));
        shown(set, line);
        return set;
    }

    // A number shown when `fits`: it becomes `setting`, or else keeps its line.
    template <class Fits> void number(const char* key, CardLine line, int& setting, Fits fits) {
        // Without this return "~" would read as the number 0, which ReverseStereo would accept as
        // a cleared box.
        if (!isSet(key, line))
            return;
        const int v = value(key);
        if (fits(v))
            setting = v;
        shown(fits(v), line);
    }

    // Selects the entry equal to the key's text; none equal keeps the line.
    void entry(const QStringList& entries, const char* key, CardLine line, int& selection) {
        // With the MIDI ports, "0x330" is found at index 6. An absent key gives an empty text and
        // "~" stays "~"; neither is in the lists, so both keep their line without a separate isSet
        // test.
        const int index = entries.indexOf(upperText(key));
        if (index >= 0)
            selection = index;
        shown(index >= 0, line);
    }

  private:
    const QString& m_text;
    QStringList& m_unreadable;
    KeptCardLines& m_kept;
};

// Unlike Reader::entry this records no kept line: the lists it serves are not written back, so
// there is nothing to protect.
void selectEqual(const QStringList& entries, const QString& text, int& selection) {
    const int index = entries.indexOf(text);
    if (index >= 0)
        selection = index;
}

} // namespace

QStringList readSoundSettings(const QString& text, SoundSettings& settings) {
    QStringList unreadable;
    Reader read(text, unreadable, settings.kept);

    // Both codes together name one card, so they share CardLine::SoundCard and are kept or written
    // as a pair. If FXDevice is "~" the second test is skipped, the line being kept already.
    if (read.isSet("FXDevice =", CardLine::SoundCard) &&
        read.isSet("BlasterType =", CardLine::SoundCard)) {
        const int fxDevice = read.value("FXDevice =");
        const int blasterType = read.value("BlasterType =");
        const int card = soundCardIndex(fxDevice, blasterType);
        if (card >= 0)
            settings.card = card;
        read.shown(card >= 0, CardLine::SoundCard);
    }

    selectEqual(blasterAddresses(), read.upperText("BlasterAddress ="), settings.address);

    // 12 is offered in the list but never taken from the file.
    const int interrupt = read.value("BlasterInterrupt =");
    if (interrupt != 12)
        selectEqual(blasterInterrupts(), QString::number(interrupt), settings.interrupt);
    selectEqual(blasterDma8Channels(), QString::number(read.value("BlasterDma8 =")), settings.dma8);
    selectEqual(blasterDma16Channels(), QString::number(read.value("BlasterDma16 =")),
                settings.dma16);

    // The rate must equal a listed one exactly: 11025 is not rounded to 11000 but leaves mixRate
    // as it was and keeps the line.
    read.number("MixRate =", CardLine::MixRate, settings.mixRate,
                [](int rate) { return kMixRates.contains(rate); });
    read.number("NumChannels =", CardLine::Channels, settings.channels,
                [](int channels) { return channels == 1 || channels == 2; });
    read.number("NumBits =", CardLine::Bits, settings.bits,
                [](int bits) { return bits == 8 || bits == 16; });
    // Values the slider or the check box cannot show leave them as they were.
    read.number("NumVoices =", CardLine::Voices, settings.voices,
                [](int voices) { return voices >= 1 && voices <= 8; });
    read.number("ReverseStereo =", CardLine::ReverseStereo, settings.reverseStereo,
                [](int reverse) { return reverse >= 0 && reverse <= 2; });
    return unreadable;
}

void writeSoundSettings(const SoundSettings& settings, core::TextBuffer& cfg) {
    QString text = cfg.text();
    SoundSettings file;
    // The result is dropped because this read only supplies values to compare with. Where the text
    // holds something unshowable, file keeps its defaults: with a MixRate of 11025, file.mixRate
    // stays 22000. A choice of 22000 would then look unchanged, which is why file.kept goes to the
    // writer too.
    readSoundSettings(text, file);
    // The writer edits text in place through its reference, while the comparisons use the values
    // read into file before the first edit.
    CfgLineWriter<CardLine> out{text, settings.kept, file.kept};
    const auto& cards = soundCards();
    const bool chosen = settings.card >= 0 && settings.card < cards.size();
    // An index outside the table counts as no selection. The value arguments below are worked out
    // even when the writer skips the line, so they need the chosen test before indexing the table.
    const int card = chosen ? settings.card : -1;
    // The comparison is between list indexes, not codes, and is the same for both lines, so they
    // change together. Choosing index 3 writes FXDevice 0 and BlasterType 2, which soundCardIndex
    // turns back into 3.
    out.write(CardLine::SoundCard, "FXDevice", card, file.card,
              QString::number(chosen ? cards[card].fxDevice : 0));
    out.write(CardLine::SoundCard, "BlasterType", card, file.card,
              QString::number(chosen ? cards[card].blasterType : 0));
    // For these settings the number shown is also the number written, unlike the cards, whose
    // index stands for other codes.
    auto number = [&](CardLine line, const char* name, int shown, int fromFile) {
        out.write(line, name, shown, fromFile, QString::number(shown));
    };
    number(CardLine::Voices, "NumVoices", settings.voices, file.voices);
    number(CardLine::ReverseStereo, "ReverseStereo", settings.reverseStereo, file.reverseStereo);
    number(CardLine::Bits, "NumBits", settings.bits, file.bits);
    number(CardLine::MixRate, "MixRate", settings.mixRate, file.mixRate);
    number(CardLine::Channels, "NumChannels", settings.channels, file.channels);
    // Only the buffer changes here; WriteDukeCfg is the step that takes it to disk.
    cfg.setText(text);
}

const QList<MusicCard>& musicCards() {
    // The reader searches this table by code, so the order sets only the indexes and the list
    // shown; each code must stay unique for a card to read back as itself.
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

QStringList readMusicSettings(const QString& text, MusicSettings& settings) {
    QStringList unreadable;
    Reader read(text, unreadable, settings.kept);

    if (read.isSet("MusicDevice =", CardLine::MusicCard)) {
        const int device = read.value("MusicDevice =");
        const auto& cards = musicCards();
        // The index is the distance from the start of the table: device 6 is found at index 5,
        // "AWE 32".
        const auto card = std::find_if(cards.begin(), cards.end(), [device](const MusicCard& c) {
            return c.musicDevice == device;
        });
        if (card != cards.end())
            settings.card = int(card - cards.begin());
        read.shown(card != cards.end(), CardLine::MusicCard);
    }
    read.entry(midiPorts(), "MidiPort =", CardLine::MidiPort, settings.port);
    read.entry(aweEmuAddresses(), "BlasterEmu =", CardLine::AweEmu, settings.aweEmu);
    return unreadable;
}

void writeMusicSettings(const MusicSettings& settings, core::TextBuffer& cfg) {
    QString text = cfg.text();
    MusicSettings file;
    // Serves the comparison only, as in writeSoundSettings.
    readMusicSettings(text, file);
    CfgLineWriter<CardLine> out{text, settings.kept, file.kept};
    const auto& cards = musicCards();
    const bool chosen = settings.card >= 0 && settings.card < cards.size();
    out.write(CardLine::MusicCard, "MusicDevice", chosen ? settings.card : -1, file.card,
              QString::number(chosen ? cards[settings.card].musicDevice : 0));
    // An empty list would leave the game without a port; keep the file's value instead.
    auto writeEntry = [&](const QStringList& entries, int selection, int fromFile, CardLine line,
                          const char* name) {
        // The range test comes before the lookup because entries[-1] would be out of bounds.
        if (selection >= 0 && selection < entries.size())
            out.write(line, name, selection, fromFile, entries[selection]);
    };
    writeEntry(midiPorts(), settings.port, file.port, CardLine::MidiPort, "MidiPort");
    writeEntry(aweEmuAddresses(), settings.aweEmu, file.aweEmu, CardLine::AweEmu, "BlasterEmu");
    cfg.setText(text);
}

} // namespace setupfile
