/*
 * Runs the FluidSynth sequencer on small MIDI files built in memory, and is compiled only where
 * that library is available. One test follows a song through open, play, pause, resume, end,
 * rewind and close, then checks the rendered sound. The other goes through the ways opening can
 * fail and the reason given for each.
 */
#include "platform/gui/fluid_sequencer.h"
#include "support/midi_builder.h"
#include "support/temp_folders.h"

#include <QTest>
#include <QtEndian>
#include <functional>
#include <gtest/gtest.h>

#ifdef BRENVA_HAVE_FLUIDSYNTH

using namespace platform;
using namespace testsupport;

namespace {

// Keeps the event loop running while it waits, and returns as soon as the condition holds.
bool waitFor(const std::function<bool()>& done, int milliseconds = 8000) {
    return QTest::qWaitFor(done, milliseconds);
}

int loudest(const QByteArray& raw) {
    int peak = 0;
    for (qsizetype i = 0; i + 1 < raw.size(); i += 2)
        peak = qMax(peak, qAbs(int(qFromLittleEndian<qint16>(raw.constData() + i))));
    return peak;
}

} // namespace

// The real synthesizer, rendering into a file instead of a sound card.
TEST(FluidSynthSequencer, PlaysAFileToTheEndAndKeepsItsPlaceAcrossAPause) {
    TempFolder t;
    // No tempo is set, so MIDI's default of 500 ms a quarter note applies: 1440 ticks / 480 = 3
    // quarters, the 1500 ms expected below.
    const QString song =
        t.write("song.mid", midiFile(480, {{noteOn(0, 60), noteOn(0, 64), noteOff(1440, 60),
                                            noteOff(0, 64), endOfTrack()}}));
    FluidSynthOptions options;
    options.audioDriver = "file";
    options.outputFile = t.file("out.raw");
    FluidSynthSequencer sequencer(options);

    QString error;
    ASSERT_TRUE(sequencer.open(song, &error)) << error.toStdString();
    EXPECT_EQ(sequencer.length(), 1500);
    EXPECT_EQ(sequencer.position(), 0);
    ASSERT_TRUE(sequencer.play(&error)) << error.toStdString();
    // Pausing at 0 would not show whether the place is kept, so some of the song has to play
    // first.
    ASSERT_TRUE(waitFor([&] { return sequencer.position() >= 300; }));

    sequencer.pause();
    const qint64 paused = sequencer.position();
    EXPECT_FALSE(sequencer.isPlaying());
    // The wait is meant to time out: any change of position within 300 ms fails the test.
    EXPECT_FALSE(QTest::qWaitFor([&] { return sequencer.position() != paused; }, 300))
        << "a paused sequence keeps its place";

    ASSERT_TRUE(sequencer.play(&error)) << error.toStdString();
    EXPECT_TRUE(waitFor([&] { return sequencer.position() > paused; }))
        << "playing goes on from where it paused";
    EXPECT_TRUE(waitFor([&] { return !sequencer.isPlaying(); })) << "the sequence ends";
    // Leaves 100 ms below the full length for where the last position is taken.
    EXPECT_GE(sequencer.position(), 1400);

    sequencer.rewind();
    EXPECT_EQ(sequencer.position(), 0);
    sequencer.close();
    EXPECT_EQ(sequencer.length(), 0);
    // A peak above 1000 of 32767 tells real notes from silence.
    EXPECT_GT(loudest(t.read("out.raw")), 1000) << "the notes were heard";
}

TEST(FluidSynthSequencer, SaysWhyAFileCannotBePlayed) {
    TempFolder t;
    const QString song = t.write("song.mid", midiFile(480, {{noteOn(0, 60), endOfTrack(480)}}));
    const QString text = t.write("notes.mid", "not music");
    struct Case {
        const char* what;
        QString file;
        FluidSynthOptions options;
        const char* says;
    };
    // Each set of options spoils one thing and keeps the other defaults, so the message can be
    // traced to that cause.
    FluidSynthOptions noFont;
    noFont.soundFonts = {t.file("none.sf2")};
    FluidSynthOptions noDevice;
    noDevice.audioDriver = "no-such-driver";
    FluidSynthOptions noLibrary;
    noLibrary.libraries = {"libfluidsynth-none.so.1"};
    const Case cases[] = {
        {"missing file", t.file("gone.mid"), {}, "cannot be read"},
        {"not a MIDI file", text, {}, "not a MIDI file"},
        {"no sound font", song, noFont, "timgm6mb-soundfont"},
        {"no sound device", song, noDevice, "no sound device"},
        {"no FluidSynth library", song, noLibrary, "libfluidsynth-none.so.1"},
    };
    for (const Case& c : cases) {
        // A new sequencer for each case keeps one failure from affecting the next.
        FluidSynthSequencer sequencer(c.options);
        QString error;
        EXPECT_FALSE(sequencer.open(c.file, &error)) << c.what;
        EXPECT_TRUE(error.contains(QLatin1String(c.says))) << c.what << ": " << error.toStdString();
        EXPECT_FALSE(sequencer.isOpen());
        // A failed open must leave nothing that could be played.
        EXPECT_FALSE(sequencer.play(&error)) << c.what;
        EXPECT_EQ(sequencer.length(), 0);
    }
}

#endif
