/*
 * Turns the chosen connection settings into lines of COMMIT.DAT and writes that file.
 * NetworkToCommit first lets connectionError check the chosen kind's fields, and only then
 * replaces lines in the text buffer, so a refused setting leaves the buffer as it was. The disk is
 * touched only by WriteCommitDat, which callers run as a separate step. The fixed lists hold
 * values in the spelling used for the file, apart from blanks that are trimmed on writing.
 */
#include "launch/commit_dat.h"

#include "core/text_lines.h"
#include "platform/dosfs.h"
#include "setupfile/cfg_text.h"

#include <QDir>
#include <QRegularExpression>

namespace launch {

// Works on a copy of the text and sets the buffer only when replaceKeyLine returns true; otherwise
// the buffer is not touched.
void ReplaceCommitLine(core::TextBuffer& buffer, const QString& key, const QString& line) {
    QString text = buffer.text();
    if (core::replaceKeyLine(text, key, line))
        buffer.setText(text);
}

namespace {

// For COMMTYPE and 3 it looks for the key "COMMTYPE =" and puts the line "COMMTYPE = 3" in its
// place.
void put(core::TextBuffer& buffer, const QString& key, const QString& value) {
    ReplaceCommitLine(buffer, key + QStringLiteral(" ="), key + QStringLiteral(" = ") + value);
}

// Blanks only: the list items carry trailing blanks ("4 "); other characters are kept.
using core::trimBlanks;

// Nothing is escaped, so a text with a double quote must have been refused beforehand, as
// connectionError does through isQuotable.
QString quoted(const QString& text) {
    return u'"' + trimBlanks(text) + u'"';
}

} // namespace

const QStringList& uartAddresses() {
    static const QStringList addresses{QStringLiteral("~"), QStringLiteral("x02F8"),
                                       QStringLiteral("xO2E8"), QStringLiteral("x03F8"),
                                       QStringLiteral("x03E8")};
    return addresses;
}

// Some items end in a blank; NetworkToCommit trims it, so "2 " is written as 2.
const QStringList& playerCounts() {
    static const QStringList counts{
        QStringLiteral("2 "), QStringLiteral("3 "), QStringLiteral("4 "), QStringLiteral("5"),
        QStringLiteral("6"),  QStringLiteral("7"),  QStringLiteral("8")};
    return counts;
}

const QStringList& interruptVectors() {
    static const QStringList vectors{
        QStringLiteral("~"),    QStringLiteral("0x60"), QStringLiteral("0x61"),
        QStringLiteral("0x62"), QStringLiteral("0x63"), QStringLiteral("0x64"),
        QStringLiteral("0x65"), QStringLiteral("0x66"), QStringLiteral("0x67"),
        QStringLiteral("0x68"), QStringLiteral("0x69")};
    return vectors;
}

const QStringList& comPorts() {
    static const QStringList ports{QStringLiteral("COM1"), QStringLiteral("COM2"),
                                   QStringLiteral("COM3"), QStringLiteral("COM4")};
    return ports;
}

const QStringList& irqs() {
    static const QStringList lines{
        QStringLiteral("~"),  QStringLiteral("2"),  QStringLiteral("3"),
        QStringLiteral("4"),  QStringLiteral("5"),  QStringLiteral("7"),
        QStringLiteral("10"), QStringLiteral("11"), QStringLiteral("15")};
    return lines;
}

const QStringList& lineSpeeds() {
    static const QStringList speeds{QStringLiteral("9600"), QStringLiteral("14400"),
                                    QStringLiteral("19200"), QStringLiteral("57600")};
    return speeds;
}

namespace {

// Five digits at most keep toInt well within range; the comparison then refuses 0 and 65536 to
// 99999. "00001" passes as 1, and "123456" fails on its length.
bool isSocketNumber(const QString& text) {
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,5}$"));
    const QString t = trimBlanks(text);
    return digits.match(t).hasMatch() && t.toInt() >= 1 && t.toInt() <= 65535;
}

// The prefix may be x, 0x or absent, in either case, before one to four hexadecimal digits:
// "x03F8", "0x3f8" and "3F8" pass, "x103F8" does not. The look in the list is what lets "~"
// through, since the expression does not match it.
bool isUartAddress(const QString& text) {
    static const QRegularExpression hex(QStringLiteral("^(0?x)?[0-9a-f]{1,4}$"),
                                        QRegularExpression::CaseInsensitiveOption);
    const QString t = trimBlanks(text);
    return uartAddresses().contains(t) || hex.match(t).hasMatch();
}

// What goes between the double quotes of its line.
bool isQuotable(const QString& text) {
    return !text.contains(u'"');
}

// A value shown in a message: control characters as their codes, so the box shows them.
QString shown(const QString& value) {
    QString out;
    for (const QChar c : value)
        out += c.unicode() < 0x20 || c.unicode() == 0x7f
                   ? QStringLiteral("<0x%1>").arg(int(c.unicode()), 2, 16, QLatin1Char('0'))
                   : QString(c);
    // The length is taken after control characters were spelt out, so a tab counts as the six
    // characters of "<0x09>". A text of 81 or more is cut to 77 plus three dots, 80 in all.
    return out.size() > 80 ? out.left(77) + QStringLiteral("...") : out;
}

QString fieldError(const char* field, const QString& value, const QString& cause) {
    return QStringLiteral("The connection setting \"%1\" holds \"%2\", which COMMIT cannot "
                          "read: %3. Correct it in \"Setup Networking\".")
        .arg(QLatin1String(field), shown(value), cause);
}

// Words a format rule as a cause; the overload above takes a cause that is already a full clause,
// such as one from commitTextProblem.
QString fieldError(const char* field, const QString& value, const char* takes) {
    return fieldError(field, value, QStringLiteral("it takes ") + QLatin1String(takes));
}

} // namespace

// Returns a clause starting with "it", made to follow the colon in fieldError's message, or
// nothing when the text can be held. Empty text passes. The first bad character is reported, and
// the length is looked at only when every character is acceptable.
std::optional<QString> commitTextProblem(const QString& text) {
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x20 || u == 0x7f)
            return QStringLiteral("it holds a control character (0x%1), which COMMIT.DAT cannot "
                                  "hold")
                .arg(int(u), 2, 16, QLatin1Char('0'));
        // The last character allowed is the tilde, 0x7e. A character beyond the basic plane takes
        // two UTF-16 units, so for a surrogate two units are copied into the message; one alone
        // would not be a readable character.
        if (u > 0x7e)
            return QStringLiteral("it holds \"%1\", a character COMMIT.DAT cannot hold: it takes "
                                  "letters, digits, blanks and the signs of plain ASCII")
                .arg(c.isSurrogate() ? text.mid(text.indexOf(c), 2) : QString(c));
    }
    // A text of exactly kMaxCommitText characters still passes.
    if (text.size() > kMaxCommitText)
        return QStringLiteral("it is %1 characters long, and COMMIT reads at most %2")
            .arg(text.size())
            .arg(kMaxCommitText);
    return std::nullopt;
}

// Looks only at the fields of the chosen kind, so leftovers in the others do not stand in the way.
// The first problem found is returned. Player count, vector, speed and interrupt line are not
// checked here.
std::optional<QString> connectionError(const ConnectionChoices& c) {
    using Kind = ConnectionChoices::Kind;
    const char* kAddressTakes = "\"~\" or a hexadecimal address such as x03F8";
    const char* kQuotedTakes = "text without a double quote (\")";
    // Text COMMIT.DAT cannot hold is named for what it is, before any other check blames it.
    const auto unholdable = [](const char* field, const QString& value) -> std::optional<QString> {
        // Checked as it will be written, without outer blanks, so these do not count towards the
        // length; the message still shows the value as entered.
        if (const auto problem = commitTextProblem(trimBlanks(value)))
            return fieldError(field, value, *problem);
        return std::nullopt;
    };
    switch (c.kind) {
    case Kind::None:
        break;
    case Kind::Network:
        if (auto e = unholdable("Network Connection: Socket Number", c.socketNumber))
            return e;
        if (!isSocketNumber(c.socketNumber))
            return fieldError("Network Connection: Socket Number", c.socketNumber,
                              "a decimal number from 1 to 65535");
        break;
    case Kind::Serial:
        if (auto e = unholdable("Serial Connection: Address HEX", c.serialAddress))
            return e;
        if (!isUartAddress(c.serialAddress))
            return fieldError("Serial Connection: Address HEX", c.serialAddress, kAddressTakes);
        break;
    case Kind::Modem:
        // All four texts go through this check before any format rule, so a control character in
        // the phone number is reported ahead of a malformed address. The pairs hold pointers,
        // which saves copying the texts.
        for (const auto& [field, value] : {std::pair{"Modem Setup: Address HEX", &c.modemAddress},
                                           std::pair{"Modem Setup: Init String", &c.modemInit},
                                           std::pair{"Modem Setup: Hang Up String", &c.modemHangup},
                                           std::pair{"Modem: Phone Number", &c.modemPhone}})
            if (auto e = unholdable(field, *value))
                return e;
        if (!isUartAddress(c.modemAddress))
            return fieldError("Modem Setup: Address HEX", c.modemAddress, kAddressTakes);
        // The three texts from here on are written between double quotes, where a quote of their
        // own would end the value early.
        if (!isQuotable(c.modemInit))
            return fieldError("Modem Setup: Init String", c.modemInit, kQuotedTakes);
        if (!isQuotable(c.modemHangup))
            return fieldError("Modem Setup: Hang Up String", c.modemHangup, kQuotedTakes);
        if (!isQuotable(c.modemPhone))
            return fieldError("Modem: Phone Number", c.modemPhone, kQuotedTakes);
        break;
    }
    return std::nullopt;
}

// Returns the message of the first bad setting, or nothing once the lines are in the buffer. Kind
// None succeeds without changing a line. Each other kind replaces only its own keys, so lines that
// belong to another kind keep their old values.
std::optional<QString> NetworkToCommit(core::TextBuffer& buffer, const ConnectionChoices& c) {
    if (auto error = connectionError(c))
        return error;
    using Kind = ConnectionChoices::Kind;
    switch (c.kind) {
    case Kind::None:
        return std::nullopt;
    case Kind::Network:
        // This value marks a network game: isNetworkConnection looks for the same 3.
        put(buffer, QStringLiteral("COMMTYPE"), QStringLiteral("3"));
        put(buffer, QStringLiteral("NUMPLAYERS"), trimBlanks(c.numPlayers));
        put(buffer, QStringLiteral("VECTOR"), trimBlanks(c.vector));
        // A plain decimal number: "00001" is 1.
        put(buffer, QStringLiteral("SOCKETNUMBER"),
            QString::number(trimBlanks(c.socketNumber).toInt()));
        return std::nullopt;
    case Kind::Serial:
        put(buffer, QStringLiteral("COMMTYPE"), QStringLiteral("1"));
        // The index counts from zero and the file from one: index 0 writes COMPORT = 1, index 3
        // writes 4.
        put(buffer, QStringLiteral("COMPORT"), QString::number(c.serialComIndex + 1));
        put(buffer, QStringLiteral("PORTSPEED"), trimBlanks(c.serialSpeed));
        put(buffer, QStringLiteral("IRQNUMBER"), trimBlanks(c.serialIrq));
        put(buffer, QStringLiteral("UARTADDRESS"), trimBlanks(c.serialAddress));
        return std::nullopt;
    case Kind::Modem:
        put(buffer, QStringLiteral("COMMTYPE"), QStringLiteral("2"));
        put(buffer, QStringLiteral("COMPORT"), QString::number(c.modemComIndex + 1));
        put(buffer, QStringLiteral("PORTSPEED"), trimBlanks(c.modemSpeed));
        put(buffer, QStringLiteral("IRQNUMBER"), trimBlanks(c.modemIrq));
        put(buffer, QStringLiteral("UARTADDRESS"), trimBlanks(c.modemAddress));
        put(buffer, QStringLiteral("INITSTRING"), quoted(c.modemInit));
        put(buffer, QStringLiteral("HANGUPSTRING"), quoted(c.modemHangup));
        put(buffer, QStringLiteral("PHONENUMBER"), quoted(c.modemPhone));
        // Without a dial mode the CONNECTTYPE line keeps whatever it held before.
        switch (c.dialMode) {
        case ConnectionChoices::DialMode::None:
            break;
        case ConnectionChoices::DialMode::DialOut:
            put(buffer, QStringLiteral("CONNECTTYPE"), QStringLiteral("0"));
            break;
        case ConnectionChoices::DialMode::WaitAndAnswer:
            put(buffer, QStringLiteral("CONNECTTYPE"), QStringLiteral("1"));
            break;
        case ConnectionChoices::DialMode::AlreadyConnected:
            put(buffer, QStringLiteral("CONNECTTYPE"), QStringLiteral("2"));
            break;
        }
        return std::nullopt;
    }
    return std::nullopt;
}

// The whole trimmed value must be 3, so " 3 " counts and "13" does not. Text without the key gives
// false.
bool isNetworkConnection(const QString& commitText) {
    const auto type = setupfile::cfgTextValue(commitText, u"COMMTYPE =");
    return type && type->trimmed() == QLatin1String("3");
}

QString noCommitDatMessage(const QString& gameFolder) {
    return QStringLiteral("COMMIT.DAT is missing from the game folder %1, or was missing "
                          "when the program read it. COMMIT takes its settings from "
                          "that file: copy it from the game's installation and start "
                          "the program again.")
        .arg(QDir::toNativeSeparators(gameFolder));
}

// Replaces an existing COMMIT.DAT and does not create one. The buffer must also have been read, or
// its text would not be that of the game's file. Both cases share one message, which is worded to
// cover either. A null error pointer is allowed and only loses the text.
bool WriteCommitDat(const core::TextBuffer& buffer, const QString& gameFolder, QString* error) {
    const QString path = platform::dosfs::join(gameFolder, kCommitDatName);
    if (!platform::dosfs::exists(path) || !buffer.isRead()) {
        if (error)
            *error = noCommitDatMessage(gameFolder);
        return false;
    }
    if (buffer.writeFile(path, error))
        return true;
    // writeFile has left its cause in *error. The new message is built completely before the
    // assignment, so the cause is still there to be read as %2.
    if (error)
        *error = QStringLiteral("COMMIT.DAT could not be written in %1: %2")
                     .arg(QDir::toNativeSeparators(gameFolder), *error);
    return false;
}

} // namespace launch
