/*
 * Turns a session into lines of text and back. composeSession and parseSession must agree on one
 * order: four header lines, the parameter values, a block per add-on, the level list line, then
 * two lines per level slot. Parsing pulls lines through one LineReader, whose position and line
 * number also feed the problem messages. The session is built in a local object and moved into the
 * result at the very end, so each early return leaves the result without one.
 */
#include "addons/session_file.h"

#include "core/text_lines.h"

#include <QStringList>

namespace addons {

namespace {

const QString kHeader[] = {
    QStringLiteral("1.00"),
    QStringLiteral("Duke Nukem 3D Session File"),
    QStringLiteral("This file is compatible with version 1.00 and higher"),
    QStringLiteral("---"),
};
const QString kAddonSaveLine = QStringLiteral("Addon Variable save.....");
const QString kLevelList = QStringLiteral("Level List");

bool isBlank(QChar c) {
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

// Strips spaces and tabs only, unlike QString::trimmed, which removes other white space as well.
QString trimmedBlanks(const QString& line) {
    qsizetype first = 0;
    qsizetype end = line.size();
    while (first < end && isBlank(line.at(first)))
        ++first;
    while (end > first && isBlank(line.at(end - 1)))
        --end;
    return line.mid(first, end - first);
}

// Reads the lines in order, one at a time from the text (a line ends at CR, LF or CR LF), and
// says where a damaged file gave out.
class LineReader {
  public:
    explicit LineReader(QString text) : m_text(std::move(text)) {}

    bool atEnd() const { return m_at >= m_text.size(); }
    int lineNumber() const { return m_number; } // of the line read last, from 1

    std::optional<QString> line() {
        // peek leaves the start of the following line in m_after; taking the line means moving
        // there and counting it. A peek alone changes neither the position nor the line number.
        const auto next = peek();
        if (next) {
            m_at = m_after;
            ++m_number;
        }
        return next;
    }
    // The next line, left unread.
    std::optional<QString> peek() {
        if (atEnd())
            return std::nullopt;
        qsizetype end = m_at;
        while (end < m_text.size() && m_text.at(end) != u'\r' && m_text.at(end) != u'\n')
            ++end;
        m_after = end;
        // Steps over the CR or LF that ended the line, and over an LF straight after a CR, so CR
        // LF counts as one line end while CR CR gives an empty line.
        if (m_after < m_text.size() && m_text.at(m_after++) == u'\r' && m_after < m_text.size() &&
            m_text.at(m_after) == u'\n')
            ++m_after;
        return m_text.mid(m_at, end - m_at);
    }

  private:
    QString m_text;
    qsizetype m_at = 0;
    qsizetype m_after = 0;
    int m_number = 0;
};

} // namespace

QString printedNumber(int value) {
    // 5 becomes " 5 " and -3 becomes "-3 ". Widening to 64 bits first lets the smallest int be
    // negated without overflow.
    return (value < 0 ? QStringLiteral("-") : QStringLiteral(" ")) +
           QString::number(qAbs(qint64(value))) + QLatin1Char(' ');
}

std::optional<std::int16_t> sessionNumber(const QString& line) {
    const QString text = trimmedBlanks(line);
    qsizetype i = 0;
    if (i < text.size() && (text.at(i) == QLatin1Char('-') || text.at(i) == QLatin1Char('+')))
        ++i;
    if (i == text.size())
        return std::nullopt;
    // Checks the characters before converting, so that nothing but ASCII digits may follow the
    // sign: "+5" gives 5, while "1.00" and a lone "-" give nullopt.
    for (qsizetype k = i; k < text.size(); ++k)
        if (text.at(k) < QLatin1Char('0') || text.at(k) > QLatin1Char('9'))
            return std::nullopt;
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok || value < -32768 || value > 32767)
        return std::nullopt;
    return std::int16_t(value);
}

QByteArray composeSession(const Session& session) {
    QStringList lines;
    for (const QString& h : kHeader)
        lines << h;
    for (const std::int16_t v : session.parameterValues)
        lines << printedNumber(v);
    for (const SessionAddon& addon : session.addons) {
        // The count line holds the index of the last value, not the number of values: three values
        // write " 2 ", and an add-on without variables writes "-1 ".
        lines << addon.tag << kAddonSaveLine << printedNumber(int(addon.values.size()) - 1);
        for (const std::int16_t v : addon.values)
            lines << QString::number(v);
    }
    lines << kLevelList;
    // Writes both lines for every slot, empty ones included, because the reader finds a level by
    // its position alone.
    for (const SessionLevel& level : session.levels)
        lines << level.mapName << level.path;

    QByteArray bytes;
    // Latin-1 has one byte per character; a character outside it cannot be represented and does
    // not survive a round trip.
    for (const QString& line : lines)
        bytes += line.toLatin1() + "\r\n";
    return bytes;
}

SessionParse parseSession(const QByteArray& bytes, int parameterCount) {
    LineReader in(QString::fromLatin1(bytes));
    SessionParse result;
    // The helpers below return a copy of result with the problem set and the session still unset.
    // They read the line number when called, so they name the line read last.
    const auto damaged = [&](const QString& what) {
        result.problem = what;
        return result;
    };
    const auto endedEarly = [&](const QString& expected) {
        return damaged(QStringLiteral("The file ends after line %1, where %2 should follow.")
                           .arg(in.lineNumber())
                           .arg(expected));
    };
    const auto notANumber = [&](const QString& what) {
        return damaged(
            QStringLiteral("Line %1 should hold %2 but does not.").arg(in.lineNumber()).arg(what));
    };

    Session session;
    // The header lines must be present, but their text is not compared.
    for (int k = 0; k < 4; ++k)
        if (!in.line())
            return endedEarly(QStringLiteral("the session header"));

    for (int k = 0; k < parameterCount; ++k) {
        const auto line = in.line();
        if (!line)
            return endedEarly(QStringLiteral("the game parameter values"));
        const auto value = sessionNumber(*line);
        if (!value)
            return notANumber(QStringLiteral("a game parameter value"));
        session.parameterValues << *value;
    }

    // Add-on blocks, perhaps with blank lines between them, until the level list.
    for (;;) {
        const auto line = in.line();
        if (!line)
            return endedEarly(QStringLiteral("\"Level List\""));
        if (*line == kLevelList)
            break;
        if (trimmedBlanks(*line).isEmpty())
            continue;
        // A number where a block should start is a value the parameter block did not take.
        if (sessionNumber(*line) && in.peek() != kAddonSaveLine)
            return damaged(QStringLiteral("Line %1 holds the number %2 where an add-on's name or "
                                          "\"Level List\" should follow: the file holds more "
                                          "game parameter values than the %3 that the game "
                                          "parameter files count now.")
                               .arg(in.lineNumber())
                               .arg(trimmedBlanks(*line))
                               .arg(parameterCount));
        SessionAddon addon;
        addon.tag = *line;
        // Passes over the save line whatever it says; its text matters only after a numeric tag,
        // in the check above.
        if (!in.line())
            return endedEarly(QStringLiteral("the variables of the add-on \"%1\"").arg(*line));
        const auto countLine = in.line();
        if (!countLine)
            return endedEarly(QStringLiteral("the variable count of the add-on \"%1\"").arg(*line));
        const auto last = sessionNumber(*countLine);
        // -1 is the lowest valid last index and means no values, so the loop below does not run.
        if (!last || *last < -1)
            return notANumber(QStringLiteral("the variable count of the add-on \"%1\"").arg(*line));
        for (int k = 0; k <= *last; ++k) {
            const auto valueLine = in.line();
            if (!valueLine)
                return endedEarly(QStringLiteral("the variables of the add-on \"%1\"").arg(*line));
            const auto value = sessionNumber(*valueLine);
            if (!value)
                return notANumber(
                    QStringLiteral("a variable value of the add-on \"%1\"").arg(*line));
            addon.values << *value;
        }
        session.addons << addon;
    }

    // Blank lines count here, unlike between add-on blocks: an empty slot is stored as two empty
    // lines, and skipping them would shift the levels after it.
    for (SessionLevel& level : session.levels) {
        const auto name = in.line();
        const auto path = name ? in.line() : std::nullopt;
        if (!path)
            return endedEarly(QStringLiteral("the level play list"));
        level = {*name, *path};
    }

    result.session = std::move(session);
    return result;
}

} // namespace addons
