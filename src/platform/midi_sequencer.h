#pragma once

#include <QString>

namespace platform {

// Plays one MIDI file at a time. Times are milliseconds from the start of the sequence.
class MidiSequencer {
  public:
    virtual ~MidiSequencer() = default;

    // Opens the file, closing one that is open; false with a message for the user when the
    // file cannot be read or played (not a MIDI file, no sound font, no sound device).
    virtual bool open(const QString& file, QString* error) = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;

    // Plays from the current position; at the end of the sequence it starts again from the
    // beginning. False with a message when playing cannot start.
    virtual bool play(QString* error) = 0;
    // Pauses and stops keep the position; rewind returns to the start.
    virtual void pause() = 0;
    virtual void stop() = 0;
    virtual void rewind() = 0;

    virtual bool isPlaying() const = 0;
    // 0 while no file is open.
    virtual qint64 length() const = 0;
    virtual qint64 position() const = 0;
};

} // namespace platform
