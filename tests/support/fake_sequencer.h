#pragma once

#include "platform/midi_sequencer.h"

#include <QStringList>

namespace testsupport {

// A sequencer on a hand-moved clock: the test sets the length and the position and reads
// which commands arrived.
class FakeSequencer : public platform::MidiSequencer {
  public:
    bool open(const QString& file, QString* error) override;
    void close() override;
    bool isOpen() const override { return !openFile.isEmpty(); }
    bool play(QString* error) override;
    void pause() override;
    void stop() override;
    void rewind() override;
    bool isPlaying() const override { return playing; }
    qint64 length() const override { return isOpen() ? fileLength : 0; }
    qint64 position() const override { return isOpen() ? clock : 0; }

    qint64 fileLength = 60000;
    qint64 clock = 0;
    QString refuse; // when set, open fails with this reason
    QString openFile;
    bool playing = false;
    QStringList commands; // "open NAME", "close", "play", "pause", "stop", "rewind"
};

} // namespace testsupport
