#pragma once

namespace core {
class Program;
}

namespace app {

using core::Program;

// Fills the five file buffers from disk, discarding their edits: DUKE3D.CFG (then the setup
// controls from it) and COMMIT.DAT of the game folder, the three working CON templates of the
// data folder. A missing template ends the program; a game folder without DUKE3D.CFG or
// COMMIT.DAT is reported and its buffer left empty, so the folder can be corrected.
void ReadBuffers(Program& program);

} // namespace app
