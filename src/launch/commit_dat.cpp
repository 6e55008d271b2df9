#include "launch/commit_dat.h"

#include "core/text_lines.h"
#include "platform/dosfs.h"
#include "setupfile/cfg_text.h"

#include <QDir>

namespace launch {

void ReplaceCommitLine(core::TextBuffer& buffer, const QString& key, const QString& line) {
    QString text = buffer.text();
    if (core::replaceKeyLine(text, key, line))
        buffer.setText(text);
}

namespace {

void put(core::TextBuffer& buffer, const QString& key, const QString& value) {
    ReplaceCommitLine(buffer, key + QStringLiteral(" ="), key + QStringLiteral(" = ") + value);
}

// Blanks only: the list items carry trailing blanks ("4 "); other characters are kept.
using core::trimBlanks;

QString quoted(const QString& text) {
    return u'"' + trimBlanks(text) + u'"';
}

} // namespace

void NetworkToCommit(core::TextBuffer& buffer, const ConnectionChoices& c) {
    using Kind = ConnectionChoices::Kind;
    switch (c.kind) {
    case Kind::None:
        return;
    case Kind::Network:
        put(buffer, QStringLiteral("COMMTYPE"), QStringLiteral("3"));
        put(buffer, QStringLiteral("NUMPLAYERS"), trimBlanks(c.numPlayers));
        put(buffer, QStringLiteral("VECTOR"), trimBlanks(c.vector));
        put(buffer, QStringLiteral("SOCKETNUMBER"), trimBlanks(c.socketNumber));
        return;
    case Kind::Serial:
        put(buffer, QStringLiteral("COMMTYPE"), QStringLiteral("1"));
        put(buffer, QStringLiteral("COMPORT"), QString::number(c.serialComIndex + 1));
        put(buffer, QStringLiteral("PORTSPEED"), trimBlanks(c.serialSpeed));
        put(buffer, QStringLiteral("IRQNUMBER"), trimBlanks(c.serialIrq));
        put(buffer, QStringLiteral("UARTADDRESS"), trimBlanks(c.serialAddress));
        return;
    case Kind::Modem:
        put(buffer, QStringLiteral("COMMTYPE"), QStringLiteral("2"));
        put(buffer, QStringLiteral("COMPORT"), QString::number(c.modemComIndex + 1));
        put(buffer, QStringLiteral("PORTSPEED"), trimBlanks(c.modemSpeed));
        put(buffer, QStringLiteral("IRQNUMBER"), trimBlanks(c.modemIrq));
        put(buffer, QStringLiteral("UARTADDRESS"), trimBlanks(c.modemAddress));
        put(buffer, QStringLiteral("INITSTRING"), quoted(c.modemInit));
        put(buffer, QStringLiteral("HANGUPSTRING"), quoted(c.modemHangup));
        put(buffer, QStringLiteral("PHONENUMBER"), quoted(c.modemPhone));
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
        return;
    }
}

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

bool WriteCommitDat(const core::TextBuffer& buffer, const QString& gameFolder, QString* error) {
    const QString path = platform::dosfs::join(gameFolder, kCommitDatName);
    if (!platform::dosfs::exists(path) || !buffer.isRead()) {
        if (error)
            *error = noCommitDatMessage(gameFolder);
        return false;
    }
    if (buffer.writeFile(path, error))
        return true;
    if (error)
        *error = QStringLiteral("COMMIT.DAT could not be written in %1: %2")
                     .arg(QDir::toNativeSeparators(gameFolder), *error);
    return false;
}

} // namespace launch
