#include "launch/modem_list.h"

#include "platform/dosfs.h"

#include <QStringList>

namespace launch {

namespace {

// A line ends at CR or LF, whichever comes first; CR LF counts as one end.
QStringList splitLines(const QString& text) {
    QStringList lines;
    qsizetype start = 0;
    qsizetype i = 0;
    while (i < text.size()) {
        const QChar c = text.at(i);
        if (c == u'\r' || c == u'\n') {
            lines << text.mid(start, i - start);
            if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n')
                ++i;
            start = i + 1;
        }
        ++i;
    }
    if (start < text.size())
        lines << text.mid(start);
    return lines;
}

bool isBlank(const QString& line) {
    return line.trimmed().isEmpty();
}

bool isComment(const QString& line) {
    return line.trimmed().startsWith(u';');
}

} // namespace

QList<ModemEntry> ParseModemList(const QByteArray& bytes) {
    QList<ModemEntry> modems;
    QStringList record;
    auto finishRecord = [&] {
        if (!record.isEmpty() && modems.size() < kMaxModems)
            modems.append({record.value(0), record.value(1), record.value(2)});
        record.clear();
    };
    for (const QString& line : splitLines(QString::fromLatin1(bytes))) {
        if (isComment(line))
            continue;
        if (isBlank(line))
            finishRecord();
        else
            record << line;
    }
    finishRecord();
    return modems;
}

QList<ModemEntry> ReadModemList(const QString& gameFolder) {
    const auto bytes = platform::dosfs::readFile(platform::dosfs::join(gameFolder, kModemListName));
    if (!bytes)
        return {};
    return ParseModemList(*bytes);
}

} // namespace launch
