// A MIDI file's timing: the length of a song.
#include "fuzz_input.h"
#include "platform/midi_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    QString error;
    const auto timing = platform::midifile::readTiming(fuzz::bytes(data, size), &error);
    if (timing)
        timing->lengthMilliseconds();
    else
        fuzz::require(!error.isEmpty());
    return 0;
}
