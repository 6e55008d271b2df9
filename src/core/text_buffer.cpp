#include "core/text_buffer.h"

#include "platform/dosfs.h"

namespace core {

bool TextBuffer::readFile(const QString& path, QString* error)
{
    auto bytes = platform::dosfs::readFile(path, error);
    if (!bytes)
        return false;
    m_text = fromBytes(*bytes);
    m_read = true;
    return true;
}

QByteArray TextBuffer::fileBytes() const
{
    QByteArray bytes = toBytes(m_text);
    // The text as read already ends with its line end; adding one at every write would
    // grow the file by an empty line each time.
    if (bytes.endsWith('\r') || bytes.endsWith('\n'))
        return bytes;
    // A last line without its end gets the text's own kind: a file with LF alone stays so.
    const qsizetype firstEnd = bytes.indexOf('\n');
    const bool lfAlone = firstEnd == 0 || (firstEnd > 0 && bytes.at(firstEnd - 1) != '\r');
    bytes += lfAlone ? "\n" : "\r\n";
    return bytes;
}

bool TextBuffer::writeFile(const QString& path, QString* error) const
{
    return platform::dosfs::writeFile(path, fileBytes(), error);
}

} // namespace core
