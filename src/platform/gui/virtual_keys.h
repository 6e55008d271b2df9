#pragma once

#include <Qt>

class QKeyEvent;

namespace platform {

// The Windows virtual-key code of a Qt key press, which the game's key names are keyed by.
// Shifted symbols give the code of their key ('!' gives '1'), keypad keys (Qt's keypad
// modifier) their keypad codes. 0 for a key without a code.
int toVirtualKey(int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// The same for a key press; a press that says which Shift, Ctrl or Alt key it is gives
// the code of that side (0xA0 .. 0xA5).
int toVirtualKey(const QKeyEvent& event);

} // namespace platform
