/*
 * Turns the text of the game folder's modem list into records by gathering lines until a blank one
 * closes the group.
 */
#include "launch/modem_list.h"

#include "core/file_limits.h"
#include "core/text_lines.h"
#include "platform/dosfs.h"

#include <QStringList>

namespace launch {

namespace {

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
    // Only a non-empty group yields an entry, so repeated blank lines add nothing. value() gives
    // an empty string for a line the record lacks, and lines after the third are dropped.
    auto finishRecord = [&] {
        if (!record.isEmpty())
            modems.append({record.value(0), record.value(1), record.value(2)});
        record.clear();
    };
    for (const QString& line : core::splitLines(QString::fromLatin1(bytes))) {
        // Comments are skipped before the blank test, so one inside a record does not split it.
        if (isComment(line))
            continue;
        if (isBlank(line))
            finishRecord();
        else
            record << line;
    }
    // The last record may end without a blank line.
    finishRecord();
    return modems;
}

QList<ModemEntry> ReadModemList(const QString& gameFolder, QString* error) {
    const QString path = platform::dosfs::join(gameFolder, kModemListName);
    if (!platform::dosfs::isFile(path))
        return {};
    const auto bytes = platform::dosfs::readFile(path, error, core::limits::kModemList);
    if (!bytes)
        return {};
    return ParseModemList(*bytes);
}

} // namespace launch
