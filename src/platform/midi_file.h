#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

// The timing of a Standard MIDI File: how ticks turn into milliseconds and how long the
// sequence lasts. The player reports ticks; the music window shows milliseconds.
namespace platform::midifile {

struct TempoChange {
    qint64 tick = 0;
    qint64 microsPerQuarter = 500000; // 120 beats a minute until the file says otherwise
};

struct Timing {
    int ticksPerQuarter = 0;   // 0 for SMPTE time division
    double ticksPerSecond = 0; // SMPTE time division: frames a second times ticks a frame
    QList<TempoChange> tempos; // by tick, the first at tick 0
    qint64 totalTicks = 0;     // the last event of the longest track

    qint64 millisecondsAt(qint64 tick) const;
    qint64 lengthMilliseconds() const { return millisecondsAt(totalTicks); }
};

// Reads the header and walks every track; nullopt with a message naming the reason when the
// bytes are not a MIDI file or a track is cut short.
std::optional<Timing> readTiming(const QByteArray& bytes, QString* error);

} // namespace platform::midifile
