#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace launch {

inline const QString kModemListName = QStringLiteral("modem.pck");

struct ModemEntry {
    QString name;
    QString initString;
    QString hangupString;
};

// The modems of a modem.pck text: lines starting with ';' are comments, each record is
// a name, an init string and a hang-up string, records are separated by blank lines.
// At most kMaxModems are returned.
QList<ModemEntry> ParseModemList(const QByteArray& bytes);

// The modems of the game folder's modem.pck: none without the file; a file that cannot be
// read (or is far too large to be one) gives none and sets error.
QList<ModemEntry> ReadModemList(const QString& gameFolder, QString* error = nullptr);

} // namespace launch
