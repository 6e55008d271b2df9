/*
 * Builds small MIDI files in memory and checks the timing read from them. One test compares the
 * total length and the time at an inner tick with sums worked out by hand; the other feeds in
 * damaged bytes and expects no result, plus an error text that tells the cause.
 */
#include "platform/midi_file.h"
#include "support/midi_builder.h"

#include <gtest/gtest.h>

using namespace platform::midifile;
using namespace testsupport;

TEST(MidiTiming, LengthFollowsTheTempoMapOfEveryTrack) {
    struct Case {
        const char* what;
        QByteArray file;
        qint64 lengthMs;
        // A tick inside the song, not always its middle: the tempo change case asks for 720 of
        // 960.
        qint64 halfwayTick;
        qint64 halfwayMs;
    };
    // Delta times add up within a track. With the tempo change, 480 ticks last 500 ms and the next
    // 480 last 250 ms, so the length is 750 and tick 720 falls at 500 + 125 = 625.
    const Case cases[] = {
        {"two quarters at the default 120 a minute",
         midiFile(480, {{noteOn(0, 60), noteOff(960, 60), endOfTrack()}}), 1000, 480, 500},
        {"the tempo doubles after the first quarter",
         midiFile(480, {{noteOn(0, 60), tempoEvent(480, 250000), noteOff(480, 60), endOfTrack()}}),
         750, 720, 625},
        {"the tempo track is not the longest track",
         midiFile(96, {{tempoEvent(0, 1000000), endOfTrack(0)},
                       {noteOn(0, 60), noteOff(192, 60), endOfTrack(192)}}),
         4000, 192, 2000},
        {"running status and a track without its end marker",
         midiFile(100, {{noteOn(0, 60), {100, QByteArray("\x3E\x64", 2)}, noteOff(100, 60)}}), 1000,
         100, 500},
        {"SMPTE time: 25 frames of 40 ticks a second",
         midiFile(quint16(0xE728), {{noteOn(0, 60), noteOff(2500, 60), endOfTrack()}}), 2500, 1000,
         1000},
    };
    for (const Case& c : cases) {
        QString error;
        const std::optional<Timing> t = readTiming(c.file, &error);
        // Must stop the test on failure, as the lines below dereference the result.
        ASSERT_TRUE(t) << c.what << ": " << error.toStdString();
        EXPECT_EQ(t->lengthMilliseconds(), c.lengthMs) << c.what;
        EXPECT_EQ(t->millisecondsAt(c.halfwayTick), c.halfwayMs) << c.what;
    }
}

TEST(MidiTiming, DamagedFilesAreRefusedWithTheReason) {
    const QByteArray good = midiFile(480, {{noteOn(0, 60), noteOff(480, 60), endOfTrack()}});
    QByteArray cutShort = good;
    // The track header still states the full length, so it now promises six bytes more than
    // follow.
    cutShort.chop(6);
    QByteArray noStatus = midiFile(480, {{{0, QByteArray("\x3C\x64", 2)}, endOfTrack()}});
    QByteArray moreTracks = good;
    // Byte 11 is the low byte of the big-endian track count in the header.
    moreTracks[11] = 2; // announces two tracks

    struct Case {
        const char* what;
        QByteArray bytes;
        const char* says;
    };
    const Case cases[] = {
        {"empty", QByteArray(), "not a MIDI file"},
        {"a wave file", QByteArray("RIFF\x24\x00\x00\x00WAVEfmt ", 16), "not a MIDI file"},
        {"the track runs past the end", cutShort, "cut short"},
        {"data before any status byte", noStatus, "without a status byte"},
        {"a missing track", moreTracks, "announces 2 tracks"},
    };
    for (const Case& c : cases) {
        QString error;
        EXPECT_FALSE(readTiming(c.bytes, &error)) << c.what;
        EXPECT_TRUE(error.contains(QLatin1String(c.says))) << c.what << ": " << error.toStdString();
    }
}
