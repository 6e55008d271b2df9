#pragma once

#include "platform/midi_file.h"
#include "platform/midi_sequencer.h"

#include <QByteArray>
#include <QStringList>
#include <memory>

#ifdef BRENVA_HAVE_FLUIDSYNTH
#include <fluidsynth/types.h>
#endif

namespace platform {

// The program's MIDI sequencer: FluidSynth with a General MIDI sound font when the build has
// FluidSynth, otherwise one that explains that this build cannot play music. The library is
// loaded when music is first opened, so start-up does not pay for it and its sound libraries.
std::unique_ptr<MidiSequencer> makeSystemSequencer();

#ifdef BRENVA_HAVE_FLUIDSYNTH

struct FluidApi;

struct FluidSynthOptions {
    // The library's names, tried in turn when music is first opened.
    QStringList libraries{QStringLiteral("libfluidsynth.so.3"),
                          QStringLiteral("libfluidsynth.so.2")};
    // The first one that exists is loaded.
    QStringList soundFonts{QStringLiteral("/usr/share/sounds/sf2/TimGM6mb.sf2"),
                           QStringLiteral("/usr/share/sounds/sf2/default-GM.sf2")};
    // Empty: FluidSynth's default device, then the other usual ones. "file" renders into
    // outputFile (raw 16-bit stereo samples) at the pace of real playing.
    QString audioDriver;
    QString outputFile;
};

// Plays through FluidSynth. The sound device is opened with the file and released when it is
// closed, so an idle player holds no device.
class FluidSynthSequencer : public MidiSequencer {
  public:
    explicit FluidSynthSequencer(FluidSynthOptions options = {});
    ~FluidSynthSequencer() override;

    bool open(const QString& file, QString* error) override;
    void close() override;
    bool isOpen() const override { return m_synth != nullptr; }
    bool play(QString* error) override;
    void pause() override;
    void stop() override { pause(); }
    void rewind() override;
    bool isPlaying() const override;
    qint64 length() const override;
    qint64 position() const override;

  private:
    bool loadLibrary(QString* error);
    bool startDevice(QString* error);
    void dropPlayer();
    qint64 currentTick() const;

    FluidSynthOptions m_options;
    const FluidApi* m_fs = nullptr; // null until the library is loaded
    QByteArray m_data;
    midifile::Timing m_timing;
    fluid_settings_t* m_settings = nullptr;
    fluid_synth_t* m_synth = nullptr;
    fluid_audio_driver_t* m_driver = nullptr;
    fluid_player_t* m_player = nullptr;
    qint64 m_heldTick = 0; // the position while no player exists
    bool m_paused = false; // the player holds its place, as opposed to having reached the end
};

#endif

} // namespace platform
