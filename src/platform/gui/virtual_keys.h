#pragma once

#include <Qt>

class QKeyEvent;

namespace platform {

// The key code of a Qt key press. Key codes number the keys of a keyboard, one code per key
// whatever its shift state, and the game's key names are listed by them: letters and digits
// are their characters, F1.. starts at 0x70, the keypad's digits at 0x60. Shifted symbols
// give the code of their key ('!' gives '1'), keypad keys (Qt's keypad modifier) their
// keypad codes. 0 for a key without a code.
int toVirtualKey(int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// The same for a key press; a press that says which Shift, Ctrl or Alt key it is gives
// the code of that side (0xA0 .. 0xA5).
int toVirtualKey(const QKeyEvent& event);

} // namespace platform
