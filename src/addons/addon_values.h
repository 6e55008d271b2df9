#pragma once

#include "addons/addon_file.h"

#include <QString>

// The rules of the add-on configuration dialog's value box and scroll bar.
namespace addons {

struct ScrollSteps {
    int small = 1;
    int large = 2;
};

// A hundredth of the maximum per small step and 4% per large step; 1 and 2 for small ranges.
ScrollSteps scrollSteps(int maximum);

// The number a typed text starts with: leading blanks, an optional sign, digits; anything
// after them is ignored and a text without digits counts as 0. Saturates far outside the
// 16-bit range, so a long run of digits is simply out of bounds.
int leadingNumber(const QString& text);

// The bounds of a variable as the dialog applies them (a maximum below the minimum is
// raised to it) and its default brought within them.
struct ValueBounds {
    int minimum = 0;
    int maximum = 0;
    int fallback = 0;
};
ValueBounds valueBounds(const AddonVariable& variable);

struct TypedValue {
    int value = 0;         // the value to store
    bool rejected = false; // the text was out of bounds: `value` is the fallback; beep
};
TypedValue typedValue(const QString& text, const ValueBounds& bounds);

} // namespace addons
