#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>

// Session files (*.bvl): the game parameter values, the ticked add-ons with their variable
// values and the level play list, as lines of text ending in CR LF.
namespace addons {

inline constexpr int kSessionLevelSlots = 33; // 3 episodes x 11 levels, episode by episode

// One ticked add-on: its tag (folder name) and the values of its variables 0 to N - 1.
struct SessionAddon {
    QString tag;
    QList<std::int16_t> values;
};

struct SessionLevel {
    QString mapName;
    QString path;
    bool operator==(const SessionLevel&) const = default;
};

struct Session {
    // The value of every counted preset record, files in the preset order.
    QList<std::int16_t> parameterValues;
    QList<SessionAddon> addons;
    std::array<SessionLevel, kSessionLevelSlots> levels{};
};

// A number as the session writes it: a blank or a minus sign, the digits, one blank.
QString printedNumber(int value);
// The number on a session line, blanks around it ignored; nullopt when the line holds
// anything else or the number does not fit 16 bits.
std::optional<std::int16_t> sessionNumber(const QString& line);

// The whole file.
QByteArray composeSession(const Session& session);

struct SessionParse {
    std::optional<Session> session;
    QString problem; // when damaged: what is wrong, naming the line
};

// Reads a session file's bytes. The parameter block carries no counts: the reader takes
// `parameterCount` values, as many as the preset counts in force say. Every add-on block is
// kept whatever its tag; the caller matches them against its slots. The whole file is read
// before anything is returned, so a damaged file yields only a problem.
SessionParse parseSession(const QByteArray& bytes, int parameterCount);

} // namespace addons
