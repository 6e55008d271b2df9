// The game's modem.pck list of modems.
#include "fuzz_input.h"
#include "launch/modem_list.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    launch::ParseModemList(fuzz::bytes(data, size));
    return 0;
}
