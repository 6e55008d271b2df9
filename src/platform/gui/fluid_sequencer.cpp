/*
 * Plays a MIDI file through FluidSynth loaded at run time or, in builds without it, supplies a
 * sequencer whose open and play report why nothing can sound. open reads the file and its timing,
 * loads the library, then builds settings, synth and audio driver; play puts a player on that
 * synth, and pause keeps that player for resuming. m_heldTick carries the position while no player
 * exists, and m_paused tells a paused player from one that has ended. The resolved functions and
 * the last logged error are shared across the process.
 */
#include "platform/gui/fluid_sequencer.h"

#include "platform/dosfs.h"

#include <QFileInfo>
#include <map>
#include <mutex>

#ifdef BRENVA_HAVE_FLUIDSYNTH
#include <dlfcn.h>
#include <fluidsynth.h>
#endif

namespace platform {

#ifdef BRENVA_HAVE_FLUIDSYNTH

// One list drives both the pointer members of FluidApi and their lookup in loadFluidApi, so a
// function added here is declared and resolved together. A library lacking a listed name is
// rejected as a whole.
#define BRENVA_FLUID_FUNCTIONS(X)                                                                  \
    X(new_fluid_settings)                                                                          \
    X(delete_fluid_settings)                                                                       \
    X(fluid_settings_setstr)                                                                       \
    X(new_fluid_synth)                                                                             \
    X(delete_fluid_synth)                                                                          \
    X(fluid_synth_sfload)                                                                          \
    X(fluid_synth_all_notes_off)                                                                   \
    X(fluid_synth_all_sounds_off)                                                                  \
    X(new_fluid_audio_driver)                                                                      \
    X(delete_fluid_audio_driver)                                                                   \
    X(new_fluid_player)                                                                            \
    X(delete_fluid_player)                                                                         \
    X(fluid_player_add_mem)                                                                        \
    X(fluid_player_play)                                                                           \
    X(fluid_player_stop)                                                                           \
    X(fluid_player_seek)                                                                           \
    X(fluid_player_get_status)                                                                     \
    X(fluid_player_get_current_tick)                                                               \
    X(fluid_set_log_function)

// The library's functions, with the types its headers give them.
struct FluidApi {
#define BRENVA_FLUID_POINTER(name) decltype(&::name) name = nullptr;
    // decltype takes only the type from the header declaration, so the program needs no link-time
    // reference to the library.
    BRENVA_FLUID_FUNCTIONS(BRENVA_FLUID_POINTER)
#undef BRENVA_FLUID_POINTER
};

std::unique_ptr<MidiSequencer> makeSystemSequencer() {
    return std::make_unique<FluidSynthSequencer>();
}

namespace {

// FluidSynth logs to the console; its last error is kept to explain a failure instead.
std::mutex g_logMutex;
QString g_lastFluidError;

// FluidSynth may log from its own threads, hence the lock. A newer message replaces the older one.
void keepFluidError(int, const char* message, void*) {
    std::lock_guard<std::mutex> lock(g_logMutex);
    g_lastFluidError = QString::fromLocal8Bit(message);
}

// Reading also clears the message, so one failure's text is not reported again for the next.
QString takeFluidError() {
    std::lock_guard<std::mutex> lock(g_logMutex);
    QString e = g_lastFluidError;
    g_lastFluidError.clear();
    return e;
}

// The constant false lets a caller set the message and return in one statement; a null error just
// drops the text.
bool fail(QString* error, const QString& text) {
    if (error)
        *error = text;
    return false;
}

// The first of the names that loads, with its functions resolved once and kept for the rest of
// the process: its threads may still be winding down when a sequencer is destroyed.
const FluidApi* loadFluidApi(const QStringList& names, QString* error) {
    static std::mutex mutex;
    static std::map<void*, FluidApi> loaded;
    std::lock_guard<std::mutex> lock(mutex);
    QStringList reasons;
    for (const QString& name : names) {
        // RTLD_NOW makes unresolved symbols fail here, where the next name can still be tried,
        // rather than at a later call.
        void* handle = dlopen(QFile::encodeName(name).constData(), RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            reasons << QString::fromLocal8Bit(dlerror());
            continue;
        }
        // dlopen returns the same handle for a library that is already loaded and raises its
        // reference count, so two names for one library share an entry.
        if (const auto known = loaded.find(handle); known != loaded.end()) {
            dlclose(handle); // the first load still holds it
            return &known->second;
        }
        FluidApi api;
        QString missing;
#define BRENVA_FLUID_RESOLVE(name)                                                                 \
    api.name = reinterpret_cast<decltype(&::name)>(dlsym(handle, #name));                          \
    if (!api.name && missing.isEmpty())                                                            \
        missing = QStringLiteral(#name);
        BRENVA_FLUID_FUNCTIONS(BRENVA_FLUID_RESOLVE)
#undef BRENVA_FLUID_RESOLVE
        if (!missing.isEmpty()) {
            reasons << QStringLiteral("%1 has no %2").arg(name, missing);
            dlclose(handle);
            continue;
        }
        // Installed only once every function has resolved. Errors and warnings go to
        // keepFluidError, while the null handler silences informational and debug output.
        for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN})
            api.fluid_set_log_function(level, keepFluidError, nullptr);
        for (int level : {FLUID_INFO, FLUID_DBG})
            api.fluid_set_log_function(level, nullptr, nullptr);
        // Map elements keep their address when others are inserted, so the returned pointer stays
        // valid for sequencers that hold it.
        return &loaded.emplace(handle, api).first->second;
    }
    fail(error, QStringLiteral("the FluidSynth library could not be loaded (%1). Install the "
                               "Debian package libfluidsynth3.")
                    .arg(reasons.join(QStringLiteral("; "))));
    return nullptr;
}

} // namespace

FluidSynthSequencer::FluidSynthSequencer(FluidSynthOptions options)
    : m_options(std::move(options)) {}

FluidSynthSequencer::~FluidSynthSequencer() {
    close();
}

// Whatever was open is closed first, even if the new file then fails. The file is read and its
// timing parsed before the library or sound device is touched, so a bad file costs no device
// start. The members are filled only after every step has succeeded.
bool FluidSynthSequencer::open(const QString& file, QString* error) {
    close();
    QString reason;
    const std::optional<QByteArray> bytes = dosfs::readFile(file, &reason);
    if (!bytes)
        return fail(error, QStringLiteral("it cannot be read (%1).").arg(reason));
    const std::optional<midifile::Timing> timing = midifile::readTiming(*bytes, &reason);
    if (!timing)
        return fail(error, reason);
    if (!loadLibrary(error) || !startDevice(error))
        return false;
    m_data = *bytes;
    m_timing = *timing;
    m_heldTick = 0;
    m_paused = false;
    return true;
}

bool FluidSynthSequencer::loadLibrary(QString* error) {
    if (!m_fs)
        m_fs = loadFluidApi(m_options.libraries, error);
    return m_fs != nullptr;
}

// Builds the chain in dependency order: settings, synth with its sound font, then the audio driver
// that pulls sound from the synth. Failures after the settings exist go through close, so no
// half-built chain remains.
bool FluidSynthSequencer::startDevice(QString* error) {
    QString soundFont;
    // The first candidate that exists as a file is used; later ones are not tried if it fails to
    // load.
    for (const QString& candidate : m_options.soundFonts)
        if (QFileInfo(candidate).isFile()) {
            soundFont = candidate;
            break;
        }
    if (soundFont.isEmpty())
        return fail(error, QStringLiteral("no General MIDI sound font was found (looked for %1). "
                                          "Install the Debian package timgm6mb-soundfont.")
                               .arg(m_options.soundFonts.join(QStringLiteral(", "))));

    // Discards messages left by earlier work so that a failure below is explained by its own.
    takeFluidError();
    m_settings = m_fs->new_fluid_settings();
    if (!m_options.outputFile.isEmpty()) {
        // These settings tell FluidSynth's file driver where and in what format to write; they do
        // not select that driver.
        m_fs->fluid_settings_setstr(m_settings, "audio.file.name",
                                    QFile::encodeName(m_options.outputFile).constData());
        m_fs->fluid_settings_setstr(m_settings, "audio.file.type", "raw");
    }
    m_synth = m_fs->new_fluid_synth(m_settings);
    // A null synth short-circuits the load. The final 1 resets the channels' presets so they pick
    // up the new font.
    if (!m_synth || m_fs->fluid_synth_sfload(m_synth, QFile::encodeName(soundFont).constData(),
                                             1) == FLUID_FAILED) {
        // Taken before close, since tearing down could log something else over the cause.
        const QString why = takeFluidError();
        close();
        return fail(error, QStringLiteral("the sound font %1 cannot be loaded%2.")
                               .arg(soundFont,
                                    why.isEmpty() ? QString()
                                                  : QStringLiteral(" (") + why + QLatin1Char(')')));
    }

    // FluidSynth's own choice first; a sound server may still answer when it fails.
    const QStringList drivers =
        m_options.audioDriver.isEmpty()
            ? QStringList{QString(), QStringLiteral("pulseaudio"), QStringLiteral("sdl2")}
            : QStringList{m_options.audioDriver};
    QString why;
    for (const QString& driver : drivers) {
        // An empty name skips the setting and leaves FluidSynth's default driver in force. With no
        // driver configured the order is default, pulseaudio, sdl2; a configured one is the sole
        // attempt.
        if (!driver.isEmpty() &&
            m_fs->fluid_settings_setstr(m_settings, "audio.driver",
                                        driver.toLatin1().constData()) == FLUID_FAILED) {
            why = QStringLiteral("FluidSynth has no \"%1\" sound driver").arg(driver);
            continue;
        }
        m_driver = m_fs->new_fluid_audio_driver(m_settings, m_synth);
        if (m_driver)
            return true;
        // The log is consulted only while no reason is held, so a later driver's message does not
        // displace an earlier one here.
        if (why.isEmpty())
            why = takeFluidError();
    }
    close();
    return fail(
        error, QStringLiteral("no sound device could be opened for playing music%1. "
                              "Check that the computer has a working sound card or "
                              "sound server and that no other program holds it.")
                   .arg(why.isEmpty() ? QString() : QStringLiteral(" (") + why + QLatin1Char(')')));
}

// The player goes first because dropping it still uses the synth, then the driver before the synth
// it reads from, and the settings last. With nothing built the pointers are null and m_fs is not
// touched, so this also works before the library is loaded. m_fs itself is kept for the next open.
void FluidSynthSequencer::close() {
    dropPlayer();
    if (m_driver)
        m_fs->delete_fluid_audio_driver(m_driver);
    if (m_synth)
        m_fs->delete_fluid_synth(m_synth);
    if (m_settings)
        m_fs->delete_fluid_settings(m_settings);
    m_driver = nullptr;
    m_synth = nullptr;
    m_settings = nullptr;
    m_data.clear();
    m_timing = {};
    m_heldTick = 0;
    m_paused = false;
}

// Has four outcomes: a paused player resumes in place, a playing one is left alone, an ended one
// restarts from the beginning, and with no player a new one starts at m_heldTick.
bool FluidSynthSequencer::play(QString* error) {
    if (!isOpen())
        return fail(error, QStringLiteral("no music file is open."));
    if (m_player && m_paused) {
        m_paused = false;
        return m_fs->fluid_player_play(m_player) == FLUID_OK ||
               fail(error, QStringLiteral("the player could not resume."));
    }
    if (m_player && m_fs->fluid_player_get_status(m_player) == FLUID_PLAYER_PLAYING)
        return true;
    // A player that reached the end starts the sequence again.
    const bool ended = m_player != nullptr;
    // The ended flag is taken beforehand because dropPlayer clears m_player and overwrites
    // m_heldTick with the final position.
    dropPlayer();
    // With totalTicks 960, a held tick of 480 survives and is sought below, while 960 becomes 0
    // and plays from the start.
    if (ended || m_heldTick >= m_timing.totalTicks)
        m_heldTick = 0;

    m_player = m_fs->new_fluid_player(m_synth);
    if (!m_player ||
        m_fs->fluid_player_add_mem(m_player, m_data.constData(), size_t(m_data.size())) ==
            FLUID_FAILED ||
        m_fs->fluid_player_play(m_player) == FLUID_FAILED) {
        const QString why = takeFluidError();
        dropPlayer();
        return fail(error, QStringLiteral("the player could not start%1.")
                               .arg(why.isEmpty() ? QString()
                                                  : QStringLiteral(" (") + why + QLatin1Char(')')));
    }
    if (m_heldTick > 0)
        m_fs->fluid_player_seek(m_player, int(m_heldTick));
    m_paused = false;
    return true;
}

void FluidSynthSequencer::pause() {
    if (!m_player || m_fs->fluid_player_get_status(m_player) != FLUID_PLAYER_PLAYING)
        return;
    // The player object is kept, since it holds the place for play to resume from. Stopping it
    // does not end notes already sounding, so they are released on all channels, which is what -1
    // selects.
    m_fs->fluid_player_stop(m_player);
    m_fs->fluid_synth_all_notes_off(m_synth, -1);
    m_paused = true;
}

void FluidSynthSequencer::rewind() {
    // The order matters: dropPlayer stores the current tick, which the zero then replaces.
    dropPlayer();
    m_heldTick = 0;
}

// Saves the position, then destroys the player. Without a player m_heldTick is left as it was, so
// a second call keeps the saved position.
void FluidSynthSequencer::dropPlayer() {
    if (m_player) {
        m_heldTick = m_fs->fluid_player_get_current_tick(m_player);
        m_fs->fluid_player_stop(m_player);
        m_fs->delete_fluid_player(m_player);
        m_player = nullptr;
        // Cuts sound at once, release tails included, unlike the note release used by pause.
        m_fs->fluid_synth_all_sounds_off(m_synth, -1);
    }
    m_paused = false;
}

bool FluidSynthSequencer::isPlaying() const {
    return m_player && m_fs->fluid_player_get_status(m_player) == FLUID_PLAYER_PLAYING;
}

// The live player is the source while it exists, paused or not; otherwise the saved tick stands
// in.
qint64 FluidSynthSequencer::currentTick() const {
    return m_player ? m_fs->fluid_player_get_current_tick(m_player) : m_heldTick;
}

qint64 FluidSynthSequencer::length() const {
    return isOpen() ? m_timing.lengthMilliseconds() : 0;
}

qint64 FluidSynthSequencer::position() const {
    // Ticks are converted through the file's timing, so the result is in milliseconds like length.
    return isOpen() ? m_timing.millisecondsAt(currentTick()) : 0;
}

#else

namespace {

// Stands in where the build has no synthesizer: every open says why nothing can play.
class NoMidiSequencer : public MidiSequencer {
  public:
    bool open(const QString&, QString* error) override {
        if (error)
            *error = QStringLiteral("this copy of Brennvale was built without MIDI playback "
                                    "(the FluidSynth library was missing when it was built).");
        return false;
    }
    void close() override {}
    bool isOpen() const override { return false; }
    // Goes through open to give the same explanation and the same false result.
    bool play(QString* error) override { return open({}, error); }
    void pause() override {}
    void stop() override {}
    void rewind() override {}
    bool isPlaying() const override { return false; }
    qint64 length() const override { return 0; }
    qint64 position() const override { return 0; }
};

} // namespace

std::unique_ptr<MidiSequencer> makeSystemSequencer() {
    return std::make_unique<NoMidiSequencer>();
}

#endif

} // namespace platform
