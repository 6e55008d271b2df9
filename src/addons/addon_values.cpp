/*
 * Works out the step sizes of the configuration dialog's scroll bar and turns typed text into a
 * value within a variable's bounds.
 */
#include "addons/addon_values.h"

#include <algorithm>
#include <cmath>

namespace addons {

ScrollSteps scrollSteps(int maximum) {
    // A maximum of 330 gives steps of 3 and 13; one below 100, negative ones included, gives 1 and
    // 2.
    const int hundredth = static_cast<int>(std::floor(maximum / 100.0));
    if (hundredth >= 1)
        return {hundredth, static_cast<int>(std::floor(maximum * 0.04))};
    return {1, 2};
}

int leadingNumber(const QString& text) {
    constexpr long long kCap = 1'000'000'000LL;
    qsizetype i = 0;
    while (i < text.size() && (text.at(i) == QLatin1Char(' ') || text.at(i) == QLatin1Char('\t')))
        ++i;
    bool negative = false;
    if (i < text.size() && (text.at(i) == QLatin1Char('-') || text.at(i) == QLatin1Char('+'))) {
        negative = text.at(i) == QLatin1Char('-');
        ++i;
    }
    long long n = 0;
    // Capping after each digit keeps n small enough for the next multiplication and for the final
    // cast to int.
    for (; i < text.size() && text.at(i) >= QLatin1Char('0') && text.at(i) <= QLatin1Char('9'); ++i)
        n = std::min(kCap, n * 10 + (text.at(i).unicode() - '0'));
    return static_cast<int>(negative ? -n : n);
}

ValueBounds valueBounds(const AddonVariable& variable) {
    ValueBounds b;
    b.minimum = variable.minimum;
    // A minimum of 10 with a maximum of 5 and a default of 3 gives 10 for all three.
    b.maximum = std::max<int>(variable.minimum, variable.maximum);
    b.fallback = std::clamp<int>(variable.defaultValue, b.minimum, b.maximum);
    return b;
}

TypedValue typedValue(const QString& text, const ValueBounds& bounds) {
    const int n = leadingNumber(text);
    if (n >= bounds.minimum && n <= bounds.maximum)
        return {n, false};
    return {bounds.fallback, true};
}

} // namespace addons
