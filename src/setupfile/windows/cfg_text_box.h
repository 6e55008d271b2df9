#pragma once

class QLineEdit;

namespace setupfile {

// Keeps a box for a DUKE3D.CFG text (a macro, the player name) free of the characters the
// file cannot hold: typed or pasted ones are left out, and a note at the box says which.
void refuseCfgUnfitCharacters(QLineEdit* box);

} // namespace setupfile
