/*
 * Loads and saves whole text files for TextBuffer, with textFileBytes settling the exact bytes for
 * both fileBytes and writeFile.
 */
#include "core/text_buffer.h"

#include "core/text_lines.h"
#include "platform/dosfs.h"

namespace core {

bool TextBuffer::readFile(const QString& path, QString* error, qint64 maxBytes) {
    auto bytes = platform::dosfs::readFile(path, error, maxBytes);
    if (!bytes)
        return false;
    m_text = fromBytes(*bytes);
    m_read = true;
    return true;
}

QByteArray textFileBytes(const QString& text) {
    QByteArray bytes = TextBuffer::toBytes(text);
    // Empty text ends with neither, so it is written as a lone CR LF, which lineBreakOf gives for
    // text without breaks.
    if (!bytes.endsWith('\r') && !bytes.endsWith('\n'))
        bytes += TextBuffer::toBytes(lineBreakOf(text));
    return bytes;
}

QByteArray TextBuffer::fileBytes() const {
    return textFileBytes(m_text);
}

bool TextBuffer::writeFile(const QString& path, QString* error) const {
    return platform::dosfs::writeFile(path, fileBytes(), error);
}

} // namespace core
