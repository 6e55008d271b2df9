#pragma once

#include "core/text_buffer.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace launch {

inline const QString kCommitDatName = QStringLiteral("commit.dat");

// The connection the user chose for a DukeMatch game, as the connection window holds it.
struct ConnectionChoices {
    enum class Kind { None, Network, Serial, Modem };
    enum class DialMode { None, DialOut, WaitAndAnswer, AlreadyConnected };

    Kind kind = Kind::None;

    // Network
    QString numPlayers;   // item text, "4 " for instance
    QString vector;       // "~" or "0x60".."0x69"
    QString socketNumber; // decimal

    // Serial
    int serialComIndex = -1; // 0 = COM1
    QString serialSpeed;
    QString serialIrq;
    QString serialAddress;

    // Modem
    int modemComIndex = -1;
    QString modemSpeed;
    QString modemIrq;
    QString modemAddress;
    QString modemInit;
    QString modemHangup;
    QString modemPhone;
    DialMode dialMode = DialMode::None;
};

// The address lists of the serial and modem tabs. The third address has the letter O for
// a zero; it goes into COMMIT.DAT as listed.
const QStringList& uartAddresses();
// The other lists of the connection window, as it offers them.
const QStringList& playerCounts();
const QStringList& interruptVectors();
const QStringList& comPorts();
const QStringList& irqs();
const QStringList& lineSpeeds();

// The longest text the connection window takes for one COMMIT.DAT value; real modem strings
// and phone numbers stay well under it.
inline constexpr int kMaxCommitText = 64;

// Why COMMIT.DAT cannot hold text as a value: a control character (a tab, say), a character
// outside printable ASCII (COMMIT reads the file as DOS text, one byte a character), or more
// than kMaxCommitText characters. nullopt when it can.
std::optional<QString> commitTextProblem(const QString& text);

// The first field of the chosen connection kind that COMMIT could not read, as a message
// naming the field, its value and the cause: text COMMIT.DAT cannot hold (commitTextProblem),
// a socket number outside 1..65535 or not decimal, an address that is neither "~", listed
// nor hexadecimal, a quoted string holding a double quote. nullopt when every field is
// readable.
std::optional<QString> connectionError(const ConnectionChoices& choices);

// Replaces, from the first occurrence of key (any letter case, anywhere in a line) up to
// the end of that line, with line. A key that does not occur leaves the text unchanged.
void ReplaceCommitLine(core::TextBuffer& buffer, const QString& key, const QString& line);

// Writes the chosen connection's key lines into the COMMIT.DAT text; no kind chosen writes
// nothing. A field COMMIT could not read writes nothing at all and gives connectionError's
// message.
std::optional<QString> NetworkToCommit(core::TextBuffer& buffer, const ConnectionChoices& choices);

// Whether the COMMIT.DAT text chooses a network connection (COMMTYPE = 3).
bool isNetworkConnection(const QString& commitText);

// Says that the game folder had no COMMIT.DAT to read, so none is written there.
QString noCommitDatMessage(const QString& gameFolder);

// Writes the COMMIT.DAT text over the game folder's COMMIT.DAT (found ignoring case). Refuses,
// with the reason, when the folder has no COMMIT.DAT or its text was never read: a file made
// from nothing would hold none of the settings COMMIT needs besides the connection.
bool WriteCommitDat(const core::TextBuffer& buffer, const QString& gameFolder,
                    QString* error = nullptr);

} // namespace launch
