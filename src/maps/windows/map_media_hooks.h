#pragma once

#include <QString>

namespace core {
class Program;
}

// The map editor and the map music player, as the map commands reach them.
namespace maps {

// Opens the map editor's round trip (BUILDMsg, modal) on the map at mapPath: its folder is
// where the map lives (or is to be created), its file name the map's name with extension. A
// map that does not exist yet is a new map.
void LaunchMapEditor(core::Program& program, const QString& mapPath);

// Plays a map's music in the music player (MIDI): a player already open is closed first, the new
// one is captioned "Playing..." followed by the file name of midiPath and shown modelessly.
// midiPath is the map's folder and its base name followed by "mid"; the letter case of the file
// on disk may differ.
void PlayMapMusic(core::Program& program, const QString& midiPath);

} // namespace maps
