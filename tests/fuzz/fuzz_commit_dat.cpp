// COMMIT.DAT: the connection lines replaced in the game's text.
#include "fuzz_input.h"
#include "launch/commit_dat.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    core::TextBuffer buffer;
    buffer.setText(fuzz::latin1(data, size));
    launch::ConnectionChoices modem;
    // The choices are fixed and every modem field is filled, so only the text being edited varies
    // between runs.
    modem.kind = launch::ConnectionChoices::Kind::Modem;
    modem.modemComIndex = 1;
    modem.modemSpeed = QStringLiteral("9600");
    modem.modemInit = QStringLiteral("ATZ");
    modem.modemPhone = QStringLiteral("555-0100");
    modem.dialMode = launch::ConnectionChoices::DialMode::DialOut;
    // No property is checked afterwards: a run fails only if the replacement itself crashes or
    // hangs.
    launch::NetworkToCommit(buffer, modem);
    return 0;
}
