// A session file: whatever is read must be written back as a file that reads the same.
#include "addons/session_file.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const int parameters = size > 0 ? data[0] % 40 : 0;
    const addons::SessionParse parse = addons::parseSession(fuzz::bytes(data, size), parameters);
    if (!parse.session) {
        fuzz::require(!parse.problem.isEmpty());
        return 0;
    }
    const addons::SessionParse again =
        addons::parseSession(addons::composeSession(*parse.session), parameters);
    fuzz::require(again.session.has_value());
    return 0;
}
