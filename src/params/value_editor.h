#pragma once

#include <QString>

namespace params {

// The number a value box text starts with: leading blanks skipped, then a sign, digits, a
// decimal point and an exponent; conversion stops at the first other character. A text that
// does not start with a number reads as 0.
double leadingNumber(const QString& text);

// Nearest whole number, a half going to the even neighbour (12.5 -> 12, 13.5 -> 14).
double roundHalfEven(double n);

struct ScrollSteps {
    int small;
    int large;
};

// Arrow and track steps of a parameter's scroll bar: a hundredth and a twenty-fifth of its
// maximum, or 1 and 2 when the hundredth is below 1. Negative maxima step by their size.
ScrollSteps scrollSteps(int maxValue);

} // namespace params
