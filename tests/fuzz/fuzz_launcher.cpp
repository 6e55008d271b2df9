// A launcher file of the Pifs folder, and the DOSBox arguments made from it.
#include "fuzz_input.h"
#include "platform/dos_launch.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    QString error;
    const auto launcher = platform::doslaunch::parseLauncher(fuzz::bytes(data, size),
                                                             QStringLiteral("spvdos.PIF"), &error);
    if (!launcher)
        fuzz::require(!error.isEmpty());
    return 0;
}
