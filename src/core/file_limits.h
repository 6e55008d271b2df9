#pragma once

#include <QtGlobal>

// Size bounds of the files the player supplies, each far above any real file of its kind: a
// larger file is refused, with its size and the bound, before it is read, so no file can stall
// the program or fill its memory.
namespace core::limits {

inline constexpr qint64 kSessionFile = 1 << 20;     // real sessions: a few tens of KB
inline constexpr qint64 kConScript = 4 << 20;       // the game's largest script: about 150 KB
inline constexpr qint64 kGameSetupFile = 256 << 10; // DUKE3D.CFG: about 5 KB; COMMIT.DAT less
inline constexpr qint64 kRtsFile = 64 << 20;        // DUKE.RTS: about 190 KB of sounds
inline constexpr qint64 kModemList = 256 << 10;     // modem.pck: about 4 KB
inline constexpr qint64 kAddonFile = 16 << 20;      // a header and a few 10 KB entries
inline constexpr qint64 kPresetFile = 256 << 10;    // 31 records of 136 bytes
inline constexpr qint64 kMapDescription = 1 << 20;  // a few lines of text

} // namespace core::limits
