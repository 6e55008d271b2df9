/*
 * Turns box texts into numbers and derives scroll bar steps for the parameter editors.
 * leadingNumber measures the numeric prefix by hand and gives strtod just that part, so forms
 * strtod alone would accept, such as "0x10" or "inf", read as 0.
 */
#include "params/value_editor.h"

#include <cmath>
#include <cstdlib>

namespace params {

double leadingNumber(const QString& text) {
    const QByteArray bytes = text.toLatin1();
    qsizetype i = 0;
    while (i < bytes.size() && (bytes[i] == ' ' || bytes[i] == '\t'))
        ++i;
    const qsizetype start = i;
    auto isDigit = [&](qsizetype at) {
        return at < bytes.size() && bytes[at] >= '0' && bytes[at] <= '9';
    };

    if (i < bytes.size() && (bytes[i] == '+' || bytes[i] == '-'))
        ++i;
    bool digits = false;
    while (isDigit(i)) {
        ++i;
        digits = true;
    }
    if (i < bytes.size() && bytes[i] == '.') {
        ++i;
        while (isDigit(i)) {
            ++i;
            digits = true;
        }
    }
    // A lone sign or point has no digits and reads as 0, while "5." and ".5" pass.
    if (!digits)
        return 0;
    // An exponent counts only when digits follow it ("12e" is 12).
    if (i < bytes.size() && (bytes[i] == 'e' || bytes[i] == 'E')) {
        qsizetype j = i + 1;
        if (j < bytes.size() && (bytes[j] == '+' || bytes[j] == '-'))
            ++j;
        if (isDigit(j)) {
            while (isDigit(j))
                ++j;
            i = j;
        }
    }
    return std::strtod(bytes.mid(start, i - start).constData(), nullptr);
}

double roundHalfEven(double n) {
    // The default floating-point rounding mode is to nearest, ties to even.
    return std::nearbyint(n);
}

ScrollSteps scrollSteps(int maxValue) {
    const int size = std::abs(maxValue);
    const int small = size / 100;
    if (small == 0)
        return {1, 2};
    // Multiplying first keeps the fraction: 150 gives steps 1 and 6, where dividing first would
    // give 4.
    return {small, size * 4 / 100};
}

} // namespace params
