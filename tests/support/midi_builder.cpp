/*
 * Builds a MIDI file in memory for tests. The event helpers pair a delta time with raw event
 * bytes, and midiFile joins them into tracks behind a header, with sizes big-endian and deltas of
 * variable length.
 */
#include "support/midi_builder.h"

namespace testsupport {

namespace {

QByteArray vlq(quint32 v) {
    // The last byte has its top bit clear and the ones put before it have it set: 480 becomes 0x83
    // 0x60.
    QByteArray out(1, char(v & 0x7F));
    while (v >>= 7)
        out.prepend(char(0x80 | (v & 0x7F)));
    return out;
}

QByteArray bytes(std::initializer_list<int> values) {
    QByteArray out;
    for (int v : values)
        out.append(char(v));
    return out;
}

QByteArray big(quint32 v, int n) {
    QByteArray out;
    for (int i = n - 1; i >= 0; --i)
        out.append(char((v >> (8 * i)) & 0xFF));
    return out;
}

} // namespace

MidiEvent tempoEvent(quint32 delta, quint32 microsPerQuarter) {
    return {delta, QByteArray("\xFF\x51\x03", 3) + big(microsPerQuarter, 3)};
}

MidiEvent noteOn(quint32 delta, int note, int channel) {
    return {delta, bytes({0x90 | channel, note, 100})};
}

MidiEvent noteOff(quint32 delta, int note, int channel) {
    return {delta, bytes({0x80 | channel, note, 0})};
}

MidiEvent endOfTrack(quint32 delta) {
    // The explicit length keeps the closing zero byte, which a plain C string would lose.
    return {delta, QByteArray("\xFF\x2F\x00", 3)};
}

QByteArray midiFile(quint16 division, const QList<QList<MidiEvent>>& tracks) {
    QByteArray out = "MThd" + big(6, 4) + big(tracks.size() == 1 ? 0 : 1, 2) +
                     big(quint32(tracks.size()), 2) + big(division, 2);
    for (const QList<MidiEvent>& track : tracks) {
        QByteArray body;
        for (const MidiEvent& e : track)
            body += vlq(e.delta) + e.bytes;
        // The body is built first because its length goes ahead of it.
        out += "MTrk" + big(quint32(body.size()), 4) + body;
    }
    return out;
}

} // namespace testsupport
