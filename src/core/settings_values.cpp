/*
 * Converts between the settings store's text and bool or int values, and builds demo folder paths.
 * Reading accepts more than writing produces: parseBool falls back on parseInt for numbers. Both
 * return nullopt for text they cannot read, so the caller decides what that means.
 */
#include "core/settings_values.h"

#include "platform/dosfs.h"

#include <QRegularExpression>
#include <cmath>

namespace core::settings {

QString boolText(bool value) {
    return value ? QStringLiteral("True") : QStringLiteral("False");
}
QString intText(int value) {
    return QString::number(value);
}

std::optional<bool> parseBool(const QString& text) {
    const QString t = text.trimmed();
    if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return false;
    // The number is rounded first, so "-1" is true while "0.5" becomes 0 and is false.
    if (auto n = parseInt(t))
        return *n != 0;
    return std::nullopt;
}

std::optional<int> parseInt(const QString& text) {
    static const QRegularExpression number(QStringLiteral("^\\s*([+-]?)(\\d+)(?:\\.(\\d*))?\\s*$"));
    const auto m = number.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    bool ok = false;
    const double whole = m.captured(2).toDouble(&ok);
    const double frac =
        m.captured(3).isEmpty() ? 0.0 : (QStringLiteral("0.") + m.captured(3)).toDouble();
    double v = whole + frac;
    // Done before the sign is applied: "2.5" gives 2, "3.5" gives 4 and "-2.5" gives -2.
    v = std::nearbyint(v); // rounds half to even in the default rounding mode
    if (m.captured(1) == QLatin1String("-"))
        v = -v;
    // Tested while still a double, because casting a value outside the range of int is undefined:
    // "2147483647.5" rounds to 2147483648 and is refused.
    if (!ok || v < -2147483648.0 || v > 2147483647.0)
        return std::nullopt;
    return static_cast<int>(v);
}

QString demoFolder(const QString& dataFolder, const QString& sub) {
    return platform::dosfs::join(platform::dosfs::join(dataFolder, QStringLiteral("demo")), sub);
}

} // namespace core::settings
