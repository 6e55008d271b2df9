// An add-on's .add file, and its merge into working CON texts that carry the markers.
#include "addons/addon_file.h"
#include "addons/addon_merge.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    addons::ReadError error;
    const auto file =
        addons::parseAddonFile(fuzz::bytes(data, size), QStringLiteral("FUZZ.add"), &error);
    if (!file) {
        // Input that is refused must come with a message; a silent refusal ends the run.
        fuzz::require(!error.message.isEmpty());
        return 0;
    }
    // One marker of each of three kinds gives the merge places to work on, and the block to be
    // replaced already has a line in it.
    QString game = QStringLiteral("// FILEINCLUDE: KEY!\r\n// BLOCKINSERT: KEY!\r\n"
                                  "// BLOCKREPLACESTART: KEY\r\nold\r\n/* ! */\r\n");
    QString defs = QStringLiteral("define A 1\r\n");
    QString user = QStringLiteral("define B 2\r\n");
    // The merged texts are not compared with anything; this call is here to run the merge on
    // whatever was parsed.
    addons::mergeAddon({game, defs, user}, *file, QStringLiteral("FUZZ"), file->variables);
    return 0;
}
