#include "maps/windows/map_media_hooks.h"

#include "core/windows/Program.h"
#include "platform/prompts.h"

// Stand-ins until the map editor window and the music player are built: they say so.
namespace maps {

void LaunchMapEditor(core::Program& program, const QString& mapPath) {
    program.prompts().message(QStringLiteral("BUILD Message"),
                              QStringLiteral("The map editor cannot be started yet.\r") + mapPath,
                              platform::Buttons::Ok, platform::Icon::Information);
}

void PlayMapMusic(core::Program& program, const QString& midiPath) {
    program.prompts().message(QStringLiteral("Play Midi File"),
                              QStringLiteral("The music player is not there yet.\r") + midiPath,
                              platform::Buttons::Ok, platform::Icon::Information);
}

} // namespace maps
