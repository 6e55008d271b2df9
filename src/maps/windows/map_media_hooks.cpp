/*
 * Hands the map commands' requests on to the editor and the music player, splitting the map's path
 * into folder and file name for the editor.
 */
#include "maps/windows/map_media_hooks.h"

#include "core/windows/Program.h"
#include "maps/windows/BUILDMsg.h"
#include "maps/windows/MIDI.h"

#include <QFileInfo>

namespace maps {

void LaunchMapEditor(core::Program& program, const QString& mapPath) {
    const QFileInfo map(mapPath);
    LaunchBuild(program, map.path(), map.fileName());
}

void PlayMapMusic(core::Program& program, const QString& midiPath) {
    PlayMidiFile(program, midiPath);
}

} // namespace maps
