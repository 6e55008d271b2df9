#pragma once

#include <QByteArray>
#include <QList>

namespace testsupport {

// One event of a track: the ticks since the previous event and the event's bytes.
struct MidiEvent {
    quint32 delta;
    QByteArray bytes;
};

MidiEvent tempoEvent(quint32 delta, quint32 microsPerQuarter);
MidiEvent noteOn(quint32 delta, int note, int channel = 0);
MidiEvent noteOff(quint32 delta, int note, int channel = 0);
MidiEvent endOfTrack(quint32 delta = 0);

// A Standard MIDI File: header (format 1 unless one track) and one MTrk chunk per track.
// division is ticks a quarter note, or the raw SMPTE word when its top bit is set.
QByteArray midiFile(quint16 division, const QList<QList<MidiEvent>>& tracks);

} // namespace testsupport
