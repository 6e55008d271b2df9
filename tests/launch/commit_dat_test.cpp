/*
 * Checks how a COMMIT.DAT is edited in memory, judged readable and written back. The editing tests
 * fill a core::TextBuffer, pass it to the launch functions and compare the entire resulting text,
 * so a line changed by mistake fails as surely as one left unchanged. The writing tests work in a
 * temporary game folder and need a buffer that has read a file before its text is set. The
 * validation test uses neither buffer nor disk: it hands ConnectionChoices to connectionError and
 * looks in the returned message for the field's label and the cause.
 */
#include "launch/commit_dat.h"
#include "support/temp_folders.h"

#include <QStringList>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

#include <utility>
#include <vector>

using launch::ConnectionChoices;
using testsupport::TempFolder;

namespace {

// A COMMIT.DAT as the game ships it: comment lines name the keys without " =".
const QStringList kCommitLines = {
    "[Commit]",
    ";",
    ";COMMTYPE",
    "; - 1 Serial",
    "; - 2 Modem",
    "; - 3 Network",
    ";",
    "; NUMPLAYERS",
    "; VECTOR",
    "; - ~ or 0x60 - 0x69",
    "; CONNECTTYPE",
    "; - 0 = Dial, 1 = Answer, 2 = Already connected",
    "COMMTYPE = 1",
    "NUMPLAYERS = 2",
    "PAUSE = 0",
    "VECTOR = ~",
    "SOCKETNUMBER = 34889",
    "INITSTRING = \"ATZ\"",
    "HANGUPSTRING = \"ATH0=0\"",
    "PHONENUMBER = \"\"",
    "LAUNCHNAME = \"DUKE3D.EXE\"",
    "CONNECTTYPE = 1",
    "USETONE = 1",
    "COMPORT = 2",
    "IRQNUMBER = ~",
    "UARTADDRESS = ~",
    "PORTSPEED = 9600",
    "SHOWSTATS = 0",
};

// Ends the last line with lineEnd too, so an expected text built by join needs the same ending
// added once more. The buffer gets its text by setText alone and has read no file, which is enough
// for edits in memory but not for WriteCommitDat.
core::TextBuffer bufferOf(const QStringList& lines, const QString& lineEnd = "\r\n") {
    core::TextBuffer b;
    b.setText(lines.join(lineEnd) + lineEnd);
    return b;
}

using Changes = std::vector<std::pair<QString, QString>>;

// The fixture with the given whole lines swapped; every other line as it was.
QStringList linesWith(QStringList lines, const Changes& changes) {
    for (const auto& [from, to] : changes) {
        const qsizetype i = lines.indexOf(from);
        // A mistyped fixture line is reported here instead of quietly weakening the expected text.
        // It cannot be an ASSERT, which returns without a value and so needs a void function; the
        // check below then keeps index -1 from being used.
        EXPECT_GE(i, 0) << from.toStdString();
        if (i >= 0)
            lines[i] = to;
    }
    return lines;
}

} // namespace

// The key is matched anywhere in the text, and everything from its first letter up to the line end
// gives way to the new line. For "XCOMPORT = 9 ; old" the match starts at the second character:
// the X stays, the trailing comment goes, and the result is "XCOMPORT = 1". The line end itself is
// kept, be it CR LF, LF, CR or none.
TEST(ReplaceCommitLine, ReplacesFromTheKeyToTheEndOfItsLine) {
    struct Case {
        const char* what;
        QString text;
        // Keys carry the " =" so that a comment line such as "; VECTOR", which stands earlier in
        // the file, cannot be the first match.
        QString key;
        QString line;
        QString expected;
    };
    const Case cases[] = {
        {"CR LF", "A = 1\r\nCOMMTYPE = 1\r\nB = 2\r\n", "COMMTYPE =", "COMMTYPE = 3",
         "A = 1\r\nCOMMTYPE = 3\r\nB = 2\r\n"},
        {"LF alone ends the line", "A = 1\nCOMMTYPE = 1\nB = 2\n", "COMMTYPE =", "COMMTYPE = 3",
         "A = 1\nCOMMTYPE = 3\nB = 2\n"},
        {"CR alone ends the line", "COMMTYPE = 1\rB = 2\r", "COMMTYPE =", "COMMTYPE = 3",
         "COMMTYPE = 3\rB = 2\r"},
        {"last line without line end", "A = 1\r\nVECTOR = ~", "VECTOR =", "VECTOR = 0x60",
         "A = 1\r\nVECTOR = 0x60"},
        {"any letter case, first occurrence only", "commtype = 1\r\nCOMMTYPE = 1\r\n",
         "COMMTYPE =", "COMMTYPE = 2", "COMMTYPE = 2\r\nCOMMTYPE = 1\r\n"},
        {"inside another word, from there on", "XCOMPORT = 9 ; old\r\n", "COMPORT =", "COMPORT = 1",
         "XCOMPORT = 1\r\n"},
        {"missing key leaves the text alone", "A = 1\r\nB = 2\r\n",
         "PHONENUMBER =", "PHONENUMBER = \"1\"", "A = 1\r\nB = 2\r\n"},
    };
    for (const Case& c : cases) {
        core::TextBuffer b;
        b.setText(c.text);
        launch::ReplaceCommitLine(b, c.key, c.line);
        EXPECT_EQ(b.text(), c.expected) << c.what;
    }
}

TEST(NetworkToCommit, WritesTheChosenConnectionKindOnly) {
    ConnectionChoices network;
    network.kind = ConnectionChoices::Kind::Network;
    network.numPlayers = "4 ";
    network.vector = "0x62";
    network.socketNumber = " 34890 ";
    network.serialComIndex = 3; // other kinds' values must not leak in
    network.modemInit = "AT&F";

    // Trimming alone would keep "00001"; the expected "SOCKETNUMBER = 1" needs the value to be
    // taken as a number and written back in plain decimal.
    ConnectionChoices networkZeros = network;
    networkZeros.socketNumber = "00001";

    // COMMTYPE is already 1 in the fixture, so the serial case lists no change for it. numPlayers
    // is set to 8 here to show that it stays out: the expected text still has "NUMPLAYERS = 2".
    ConnectionChoices serial;
    serial.kind = ConnectionChoices::Kind::Serial;
    // A position counted from 0, while COMPORT counts from 1: 2 becomes "COMPORT = 3".
    serial.serialComIndex = 2;
    serial.serialSpeed = "19200";
    serial.serialIrq = "4";
    serial.serialAddress = "xO2E8";
    serial.numPlayers = "8";

    ConnectionChoices modemDialing;
    modemDialing.kind = ConnectionChoices::Kind::Modem;
    modemDialing.modemComIndex = 0;
    modemDialing.modemSpeed = "57600";
    modemDialing.modemIrq = "~";
    modemDialing.modemAddress = " x03F8";
    modemDialing.modemInit = " AT&F ";
    modemDialing.modemHangup = "ATH0";
    modemDialing.modemPhone = "555 0100 ";
    modemDialing.dialMode = ConnectionChoices::DialMode::DialOut;

    // The fixture already says "CONNECTTYPE = 1", the value for answering, so this case expects
    // modemLines alone, while dialing out adds 0 and an existing connection adds 2.
    ConnectionChoices modemAnswering = modemDialing;
    modemAnswering.dialMode = ConnectionChoices::DialMode::WaitAndAnswer;
    ConnectionChoices modemConnected = modemDialing;
    modemConnected.dialMode = ConnectionChoices::DialMode::AlreadyConnected;
    ConnectionChoices modemNoMode = modemDialing;
    modemNoMode.dialMode = ConnectionChoices::DialMode::None;

    // Keeps all the network values filled in, so an unchanged text proves that the kind alone
    // decides whether they are written.
    ConnectionChoices nothing = network;
    nothing.kind = ConnectionChoices::Kind::None;

    // Shared by the four modem cases. NUMPLAYERS, VECTOR and SOCKETNUMBER are absent because a
    // modem launch must leave them as they were.
    const Changes modemLines = {
        {"COMMTYPE = 1", "COMMTYPE = 2"},
        {"COMPORT = 2", "COMPORT = 1"},
        {"PORTSPEED = 9600", "PORTSPEED = 57600"},
        {"UARTADDRESS = ~", "UARTADDRESS = x03F8"},
        {"INITSTRING = \"ATZ\"", "INITSTRING = \"AT&F\""},
        {"HANGUPSTRING = \"ATH0=0\"", "HANGUPSTRING = \"ATH0\""},
        {"PHONENUMBER = \"\"", "PHONENUMBER = \"555 0100\""},
    };
    auto plus = [](Changes c, std::pair<QString, QString> extra) {
        c.push_back(std::move(extra));
        return c;
    };

    struct Case {
        const char* what;
        ConnectionChoices choices;
        Changes changes;
    };
    const Case cases[] = {
        {"network",
         network,
         {{"COMMTYPE = 1", "COMMTYPE = 3"},
          {"NUMPLAYERS = 2", "NUMPLAYERS = 4"},
          {"VECTOR = ~", "VECTOR = 0x62"},
          {"SOCKETNUMBER = 34889", "SOCKETNUMBER = 34890"}}},
        {"network, a socket number with leading zeros",
         networkZeros,
         {{"COMMTYPE = 1", "COMMTYPE = 3"},
          {"NUMPLAYERS = 2", "NUMPLAYERS = 4"},
          {"VECTOR = ~", "VECTOR = 0x62"},
          {"SOCKETNUMBER = 34889", "SOCKETNUMBER = 1"}}},
        {"serial",
         serial,
         {{"COMPORT = 2", "COMPORT = 3"},
          {"PORTSPEED = 9600", "PORTSPEED = 19200"},
          {"IRQNUMBER = ~", "IRQNUMBER = 4"},
          {"UARTADDRESS = ~", "UARTADDRESS = xO2E8"}}},
        {"modem, dial out", modemDialing, plus(modemLines, {"CONNECTTYPE = 1", "CONNECTTYPE = 0"})},
        {"modem, answer", modemAnswering, modemLines},
        {"modem, connected", modemConnected,
         plus(modemLines, {"CONNECTTYPE = 1", "CONNECTTYPE = 2"})},
        {"modem, no dialing mode", modemNoMode, modemLines},
        {"no kind chosen", nothing, {}},
    };
    for (const Case& c : cases) {
        core::TextBuffer b = bufferOf(kCommitLines);
        launch::NetworkToCommit(b, c.choices);
        EXPECT_EQ(b.text(), linesWith(kCommitLines, c.changes).join("\r\n") + "\r\n") << c.what;
    }
}

// Runs on a file that lacks two of the modem keys. Neither may be appended, and the replaced line
// must keep the LF that ends it instead of gaining a CR.
TEST(NetworkToCommit, AddsNoMissingKeyAndKeepsLfLineEnds) {
    QStringList lines = kCommitLines;
    // removeAll compares whole lines, so the comment line "; CONNECTTYPE" stays in the text and
    // must not be taken for the missing key.
    lines.removeAll("PHONENUMBER = \"\"");
    lines.removeAll("CONNECTTYPE = 1");
    core::TextBuffer b = bufferOf(lines, "\n");

    ConnectionChoices modem;
    // Apart from the kind, the values either repeat the fixture (index 1 gives "COMPORT = 2") or
    // belong to the two removed lines, which leaves COMMTYPE as the one expected difference.
    modem.kind = ConnectionChoices::Kind::Modem;
    modem.modemComIndex = 1;
    modem.modemSpeed = "9600";
    modem.modemIrq = "~";
    modem.modemAddress = "~";
    modem.modemInit = "ATZ";
    modem.modemHangup = "ATH0=0";
    modem.modemPhone = "5550100";
    modem.dialMode = ConnectionChoices::DialMode::WaitAndAnswer;
    launch::NetworkToCommit(b, modem);

    const QStringList expected = linesWith(lines, {{"COMMTYPE = 1", "COMMTYPE = 2"}});
    EXPECT_EQ(b.text(), expected.join("\n") + "\n");
}

TEST(WriteCommitDat, ReplacesTheFileOfAnyLetterCaseWithTheTextAndOneLineEnd) {
    TempFolder t;
    t.write("Game/COMMIT.DAT", "old\r\n");
    core::TextBuffer b;
    // WriteCommitDat refuses a buffer that has not read a file, so the old file is read first;
    // setText then replaces the text without undoing that.
    ASSERT_TRUE(b.readFile(t.file("Game/COMMIT.DAT")));
    // The last line has no line end here, and the file must come out with one CR LF added after
    // it.
    b.setText("[Commit]\r\nCOMMTYPE = 3");

    QString error;
    ASSERT_TRUE(launch::WriteCommitDat(b, t.file("Game"), &error)) << error.toStdString();
    EXPECT_EQ(t.read("Game/COMMIT.DAT"), QByteArray("[Commit]\r\nCOMMTYPE = 3\r\n"));
    EXPECT_FALSE(t.has("Game/commit.dat"));
}

TEST(WriteCommitDat, RefusesWithTheReasonWhenTheFileIsMissingUnreadOrUnwritable) {
    struct Case {
        const char* what;
        const char* commitDat; // written as a file, or made a folder when "/"
        // setText does not count as reading: the "never read, edited" case has text to write and
        // is refused all the same.
        bool read;             // the text was read from a file, then edited
        QString text;
        const char* says;
    };
    const Case cases[] = {
        {"no COMMIT.DAT", nullptr, true, "COMMTYPE = 3\r\n", "missing"},
        {"never read", "COMMTYPE = 1\r\n", false, "", "missing"},
        {"never read, edited", "COMMTYPE = 1\r\n", false, "COMMTYPE = 3\r\n", "missing"},
        {"not writable", "/", true, "COMMTYPE = 3\r\n", "could not be written"},
    };
    for (const Case& c : cases) {
        TempFolder t;
        t.makeFolder("Game");
        // The pointer is tested first because null means no file at all. Wrapping it in QByteArray
        // compares the characters; a bare == would compare addresses. A folder that holds another
        // folder then takes the file's name, so no file can be written there.
        if (c.commitDat && QByteArray(c.commitDat) == "/")
            t.makeFolder("Game/COMMIT.DAT/inside");
        else if (c.commitDat)
            t.write("Game/COMMIT.DAT", c.commitDat);
        core::TextBuffer b;
        if (c.read) {
            ASSERT_TRUE(b.readFile(t.write("read.dat", "COMMTYPE = 1\r\n"))) << c.what;
        }
        b.setText(c.text);
        QString error;
        EXPECT_FALSE(launch::WriteCommitDat(b, t.file("Game"), &error)) << c.what;
        EXPECT_TRUE(error.contains(c.says)) << c.what << ": " << error.toStdString();
        EXPECT_TRUE(error.contains(t.file("Game"))) << c.what << ": names the folder";
        if (c.commitDat && QByteArray(c.commitDat) != "/") {
            EXPECT_EQ(t.read("Game/COMMIT.DAT"), QByteArray(c.commitDat)) << c.what;
        }
        EXPECT_FALSE(t.has("Game/commit.dat")) << c.what;
    }
}

// COMMIT reads a decimal socket number, hexadecimal addresses and quoted strings that hold
// no quote: a field it could not read is named, and only the chosen kind's fields count.
TEST(ConnectionError, NamesTheFieldCommitCouldNotRead) {
    using Kind = ConnectionChoices::Kind;
    // Starts from values that pass for each kind and lets set spoil or vary one field, so a
    // reported error can only come from that field. set has to run last, or the defaults would
    // overwrite what it changed.
    auto choices = [](Kind kind, const std::function<void(ConnectionChoices&)>& set) {
        ConnectionChoices c;
        c.kind = kind;
        c.numPlayers = "2 ";
        c.vector = "~";
        c.socketNumber = "34889";
        c.serialSpeed = c.modemSpeed = "9600";
        c.serialIrq = c.modemIrq = "~";
        c.serialAddress = c.modemAddress = "~";
        c.modemInit = "ATZ";
        c.modemHangup = "ATH0=0";
        set(c);
        return c;
    };
    // The cases mark the limits. Socket number 65535 passes, while 65536, 0 and -5 do not. An
    // address may have up to four digits after an optional x or 0x, so "3F8" passes and "x12345"
    // with its five is refused; the listed "xO2E8" passes although it has the letter O. A text of
    // exactly kMaxCommitText characters is still accepted.
    const struct {
        const char* what;
        ConnectionChoices choices;
        QString field;          // empty: COMMIT can read every field
        const char* cause = ""; // what the message must name as the cause
    } cases[] = {
        {"the design values", choices(Kind::Network, [](auto&) {}), ""},
        {"a socket number with blanks",
         choices(Kind::Network, [](auto& c) { c.socketNumber = " 34890 "; }), ""},
        {"the highest socket number",
         choices(Kind::Network, [](auto& c) { c.socketNumber = "65535"; }), ""},
        {"letters in the socket number",
         choices(Kind::Network, [](auto& c) { c.socketNumber = "abc99999999999999"; }),
         "Socket Number"},
        {"a socket number too large",
         choices(Kind::Network, [](auto& c) { c.socketNumber = "65536"; }), "Socket Number"},
        {"socket number 0", choices(Kind::Network, [](auto& c) { c.socketNumber = "0"; }),
         "Socket Number"},
        {"a negative socket number", choices(Kind::Network, [](auto& c) { c.socketNumber = "-5"; }),
         "Socket Number"},
        {"no socket number", choices(Kind::Network, [](auto& c) { c.socketNumber = ""; }),
         "Socket Number"},
        {"a bad modem string on a network game",
         choices(Kind::Network, [](auto& c) { c.modemInit = "\""; }), ""},
        {"a listed serial address",
         choices(Kind::Serial, [](auto& c) { c.serialAddress = "x03F8"; }), ""},
        {"the listed address with the letter O",
         choices(Kind::Serial, [](auto& c) { c.serialAddress = "xO2E8"; }), ""},
        {"a typed address", choices(Kind::Serial, [](auto& c) { c.serialAddress = "0x2e8"; }), ""},
        {"a typed address without a prefix",
         choices(Kind::Serial, [](auto& c) { c.serialAddress = "3F8"; }), ""},
        {"words for a serial address",
         choices(Kind::Serial, [](auto& c) { c.serialAddress = "hello world"; }),
         "Serial Connection: Address HEX"},
        {"an address beyond four digits",
         choices(Kind::Serial, [](auto& c) { c.serialAddress = "x12345"; }),
         "Serial Connection: Address HEX"},
        {"words for a modem address",
         choices(Kind::Modem, [](auto& c) { c.modemAddress = "0xZZ"; }),
         "Modem Setup: Address HEX"},
        {"a modem with phone number",
         choices(Kind::Modem, [](auto& c) { c.modemPhone = "9,555 0100"; }), ""},
        {"a quote in the init string",
         choices(Kind::Modem, [](auto& c) { c.modemInit = "AT Z S46=0 &D2 &K0 \"M0\""; }),
         "Init String"},
        {"a quote in the hang-up string",
         choices(Kind::Modem, [](auto& c) { c.modemHangup = "ATH\""; }), "Hang Up String"},
        {"a quote in the phone number",
         choices(Kind::Modem, [](auto& c) { c.modemPhone = "9,\"ATDT\""; }), "Phone Number"},
        {"a tab pasted into the phone number",
         choices(Kind::Modem, [](auto& c) { c.modemPhone = "555\t0100"; }), "Phone Number",
         "control character (0x09)"},
        {"a 0x01 in the phone number",
         choices(Kind::Modem, [](auto& c) { c.modemPhone = QString("555") + QChar(1) + "0100"; }),
         "Phone Number", "control character (0x01)"},
        {"a snowman in the init string",
         choices(Kind::Modem, [](auto& c) { c.modemInit = QString::fromUtf8("AT\u2603"); }),
         "Init String", "\u2603\", a character COMMIT.DAT cannot hold"},
        {"a Latin-1 letter in the hang-up string",
         choices(Kind::Modem, [](auto& c) { c.modemHangup = QString::fromUtf8("ATH\u00e9"); }),
         "Hang Up String", "cannot hold"},
        {"a 3,000-character init string",
         choices(Kind::Modem, [](auto& c) { c.modemInit = QString(3000, 'A'); }), "Init String",
         "3000 characters long"},
        {"the longest init string COMMIT reads",
         choices(Kind::Modem, [](auto& c) { c.modemInit = QString(launch::kMaxCommitText, 'A'); }),
         ""},
        {"a tab in the socket number",
         choices(Kind::Network, [](auto& c) { c.socketNumber = "348\t89"; }), "Socket Number",
         "control character"},
        {"a socket number with leading zeros",
         choices(Kind::Network, [](auto& c) { c.socketNumber = "00001"; }), ""},
        {"a tab in a typed address",
         choices(Kind::Serial, [](auto& c) { c.serialAddress = "x3\tF8"; }), "Address HEX",
         "control character"},
        {"no kind chosen", choices(Kind::None, [](auto& c) { c.socketNumber = "x"; }), ""},
    };
    for (const auto& c : cases) {
        const std::optional<QString> error = launch::connectionError(c.choices);
        if (c.field.isEmpty()) {
            EXPECT_FALSE(error) << c.what << ": " << error.value_or("").toStdString();
        } else {
            // Has to be an ASSERT: the next lines dereference the optional, which is undefined
            // when it is empty.
            ASSERT_TRUE(error) << c.what;
            EXPECT_TRUE(error->contains(c.field)) << c.what << ": " << error->toStdString();
            EXPECT_TRUE(error->contains(QString::fromUtf8(c.cause)))
                << c.what << ": " << error->toStdString();
        }
    }
}
