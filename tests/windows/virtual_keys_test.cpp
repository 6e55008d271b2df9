/*
 * Checks the translation of Qt keys to Windows virtual key codes with a table of key, modifiers
 * and expected code, then once through the overload that takes a key event. The modifiers are part
 * of the input because Qt uses one key value for the digit row and the keypad.
 */
#include "platform/gui/virtual_keys.h"

#include <QKeyEvent>
#include <gtest/gtest.h>

using platform::toVirtualKey;

TEST(VirtualKeys, QtKeysToWindowsCodes) {
    // Tells keypad 0, code 96, from the 0 of the digit row, code 48.
    const Qt::KeyboardModifiers keypad = Qt::KeypadModifier;
    const Qt::KeyboardModifiers shift = Qt::ShiftModifier;
    struct Case {
        int key;
        Qt::KeyboardModifiers modifiers;
        // Letters and digits use their upper-case character code, so 'A' is 65; 0 is expected for
        // a key without a translation here.
        int code;
    };
    const Case cases[] = {
        {Qt::Key_A, {}, 'A'},
        {Qt::Key_Z, shift, 'Z'},
        {Qt::Key_0, {}, '0'},
        {Qt::Key_Exclam, shift, '1'}, // Shift+1 still reports the digit key
        {Qt::Key_ParenRight, shift, '0'},
        {Qt::Key_Space, {}, 32},
        {Qt::Key_0, keypad, 96},
        {Qt::Key_9, keypad, 105},
        {Qt::Key_Asterisk, keypad, 106},
        {Qt::Key_Asterisk, shift, '8'},
        {Qt::Key_Plus, keypad, 107},
        {Qt::Key_Minus, keypad, 109},
        {Qt::Key_Minus, {}, 189},
        {Qt::Key_Period, keypad, 110},
        {Qt::Key_Slash, keypad, 111},
        {Qt::Key_Enter, keypad, 108},
        {Qt::Key_Return, {}, 13},
        {Qt::Key_Home, keypad, 36}, // keypad 7 with Num Lock off
        {Qt::Key_Comma, {}, 188},
        {Qt::Key_Less, shift, 188},
        {Qt::Key_Apostrophe, {}, 222},
        {Qt::Key_QuoteLeft, {}, 192},
        {Qt::Key_Backspace, {}, 8},
        {Qt::Key_Tab, {}, 9},
        {Qt::Key_Backtab, shift, 9},
        {Qt::Key_Shift, shift, 16},
        {Qt::Key_Control, Qt::ControlModifier, 17},
        {Qt::Key_CapsLock, {}, 20},
        {Qt::Key_Escape, {}, 27},
        {Qt::Key_PageUp, {}, 33},
        {Qt::Key_Down, {}, 40},
        {Qt::Key_Insert, {}, 45},
        {Qt::Key_Delete, {}, 46},
        {Qt::Key_F1, {}, 112},
        {Qt::Key_F12, {}, 123},
        {Qt::Key_NumLock, {}, 144},
        {Qt::Key_VolumeUp, {}, 0},
    };
    // The key is printed in hex, as Qt's own key values are written.
    for (const Case& c : cases)
        EXPECT_EQ(toVirtualKey(c.key, c.modifiers), c.code) << "Qt key 0x" << std::hex << c.key;

    // Keypad digits count up from 96, so 7 gives 96 + 7 = 103.
    const QKeyEvent press(QEvent::KeyPress, Qt::Key_7, Qt::KeypadModifier);
    EXPECT_EQ(toVirtualKey(press), 103);
}
