/*
 * Looks settings up in the setup text by searching for their key and reads what follows the "=" as
 * a number or as text. The readers here share valueText, which cuts out the value, and
 * numericPrefixValue, which makes a number of it. Nothing is cached, so each call searches the
 * text again and sees the latest edits.
 */
#include "setupfile/cfg_text.h"

#include "core/text_lines.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace setupfile {

qsizetype findCfgKey(QStringView text, QStringView key) {
    // An empty key would "match" the first line and let a replacement overwrite it.
    if (key.isEmpty())
        return -1;
    return text.indexOf(key, 0, Qt::CaseInsensitive);
}

qsizetype cfgLineEnd(QStringView text, qsizetype from) {
    return core::lineEnd(text, from);
}

bool replaceCfgLine(QString& text, QStringView key, QStringView line) {
    return core::replaceKeyLine(text, key, line);
}

namespace {

// The value text after the first "=" at or after the key, up to its line end.
std::optional<QStringView> valueText(QStringView text, QStringView key) {
    const qsizetype keyAt = findCfgKey(text, key);
    if (keyAt < 0)
        return std::nullopt;
    // The search starts at the key's beginning, so a key passed with its own "=" finds that one. A
    // bare key takes the next "=" wherever it stands, even on a later line.
    const qsizetype equals = text.indexOf(u'=', keyAt);
    if (equals < 0)
        return std::nullopt;
    const qsizetype end = cfgLineEnd(text, equals + 1);
    // The view points into the caller's text and is valid only while that text is unchanged.
    return text.mid(equals + 1, end - equals - 1);
}

bool isBlank(QChar c) {
    return c == u' ' || c == u'\t';
}

std::optional<qint32> toInt32(double value) {
    // NaN would pass both range comparisons below, as any comparison with it is false, and
    // converting it to an integer is undefined.
    if (!std::isfinite(value))
        return std::nullopt;
    // So 2.5 gives 2 and 3.5 gives 4.
    const double rounded = std::nearbyint(value); // the default mode rounds a half to even
    if (rounded < double(std::numeric_limits<qint32>::min()) ||
        rounded > double(std::numeric_limits<qint32>::max()))
        return std::nullopt;
    return qint32(rounded);
}

std::optional<qint32> radixPrefixValue(QStringView digits, int radix) {
    quint64 value = 0;
    for (QChar c : digits) {
        // Any character that is no digit of the radix maps to radix or above and ends the number:
        // "1F;" in base 16 gives 31, and "8" in base 8 gives 0.
        const int digit = c.isDigit() ? c.unicode() - '0'
                          : (radix == 16 && c.toUpper() >= u'A' && c.toUpper() <= u'F')
                              ? c.toUpper().unicode() - 'A' + 10
                              : radix;
        if (digit >= radix)
            break;
        value = value * radix + digit;
        // Testing after every digit also keeps the 64-bit value from overflowing on long input.
        // 7FFFFFFF still fits; 80000000 does not.
        if (value > quint64(std::numeric_limits<qint32>::max()))
            return std::nullopt;
    }
    return qint32(value);
}

} // namespace

std::optional<qint32> numericPrefixValue(QStringView text) {
    qsizetype i = 0;
    while (i < text.size() && isBlank(text[i]))
        ++i;
    text = text.mid(i);

    if (text.size() >= 2 && text[0] == u'&') {
        const QChar radix = text[1].toUpper();
        if (radix == u'H')
            return radixPrefixValue(text.mid(2), 16);
        if (radix == u'O')
            return radixPrefixValue(text.mid(2), 8);
        // Another character after the "&" means no number. A lone "&" passes this block and ends
        // as 0 below for want of digits.
        return 0;
    }

    std::string number;
    qsizetype p = 0;
    auto digitsAt = [&](qsizetype at) {
        qsizetype n = 0;
        while (at + n < text.size() && text[at + n] >= u'0' && text[at + n] <= u'9')
            ++n;
        return n;
    };
    // Copies n characters and moves p past them. Callers pass only counted digits, signs or the
    // point, so narrowing to char loses nothing.
    auto take = [&](qsizetype n) {
        for (qsizetype k = 0; k < n; ++k)
            number += char(text[p + k].unicode());
        p += n;
    };

    // from_chars neither takes a plus sign nor depends on the locale's decimal point.
    if (p < text.size() && text[p] == u'-')
        take(1);
    else if (p < text.size() && text[p] == u'+')
        ++p;
    qsizetype mantissaDigits = digitsAt(p);
    take(mantissaDigits);
    if (p < text.size() && text[p] == u'.') {
        take(1);
        const qsizetype fraction = digitsAt(p);
        take(fraction);
        // Digits on both sides of the point count together, so "5." and ".5" are numbers while "."
        // or "-" alone gives 0.
        mantissaDigits += fraction;
    }
    if (mantissaDigits == 0)
        return 0;
    if (p < text.size() && (text[p].toUpper() == u'E' || text[p].toUpper() == u'D')) {
        qsizetype at = p + 1;
        if (at < text.size() && (text[at] == u'+' || text[at] == u'-'))
            ++at;
        const qsizetype exponentDigits = digitsAt(at);
        // An exponent letter without digits is left out, so "5E" reads as 5. "1.5D2" is passed on
        // as "1.5e2" and gives 150.
        if (exponentDigits > 0) {
            number += 'e';
            p += 1;
            // With p now past the letter, at - p is 1 if the exponent has a sign and 0 if not.
            take(at - p + exponentDigits);
        }
    }
    double value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error == std::errc::result_out_of_range) // too small reads as 0, too large fails
        return number.find("e-") != std::string::npos ? std::optional<qint32>(0) : std::nullopt;
    return toInt32(value);
}

CfgNumber GetCfgValue(const QString& text, QStringView key) {
    const auto value = valueText(text, key);
    if (!value)
        return {};
    const auto number = numericPrefixValue(*value);
    // Only a number that is too large ends here; a value without digits is a good read of 0, with
    // ok true.
    if (!number)
        return {};
    return {*number, true};
}

CfgNumber GetCfgValue(const core::TextBuffer& buffer, QStringView key) {
    return GetCfgValue(buffer.text(), key);
}

QString Getstrnoqfromline(const QString& text, QStringView key) {
    const auto value = valueText(text, key);
    // An absent key and an empty value look the same to the caller; cfgTextValue tells them apart.
    return value ? value->toString() : QString();
}

QString Getstrnoqfromline(const core::TextBuffer& buffer, QStringView key) {
    return Getstrnoqfromline(buffer.text(), key);
}

std::optional<QString> cfgTextValue(const QString& text, QStringView key) {
    const auto value = valueText(text, key);
    if (!value)
        return std::nullopt;
    QString t = core::trimBlanks(value->toString());
    // The length test keeps a lone quote, which both starts and ends the text, from being taken
    // for a pair.
    if (t.size() >= 2 && t.startsWith(u'"') && t.endsWith(u'"'))
        t = t.mid(1, t.size() - 2);
    return t;
}

bool cfgValueNotSet(const QString& text, QStringView key) {
    // An absent setting compares unequal and so does not count as "not set". The quotes are
    // already gone, so a quoted "~" does count.
    return cfgTextValue(text, key) == QStringLiteral("~");
}

QString cfgSettingText(const QString& text, QStringView key) {
    if (findCfgKey(text, key) < 0)
        return key.toString().remove(u'=').trimmed() + QStringLiteral(" (missing)");
    // The "=" shown comes from the key, so callers pass it along: "MixRate =" gives "MixRate =
    // 8000", or "MixRate (missing)".
    return key.toString().trimmed() + QLatin1Char(' ') + Getstrnoqfromline(text, key).trimmed();
}

QString cfgTextRefused(QStringView text) {
    QString refused;
    for (QChar c : text)
        if ((c == u'"' || c < u' ' || c > u'~') && !refused.contains(c))
            refused += c;
    return refused;
}

QString signedNumberText(qint64 x) {
    // The minus sign fills the position itself: 5 becomes " 5" and -5 stays "-5".
    return x < 0 ? QString::number(x) : QLatin1Char(' ') + QString::number(x);
}

} // namespace setupfile
