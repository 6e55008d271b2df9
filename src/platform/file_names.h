#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

class QFile;

// File names are bytes. Qt reads them as UTF-8 and turns a byte that is not UTF-8 into a
// replacement character, so such a name could neither be opened nor written back. Here each
// such byte is kept as a character of its own (U+DC80..U+DCFF, which no decoded text holds)
// and becomes the same byte again on its way back to the file system.
namespace platform {

QString decodeFileName(QByteArrayView bytes);
QByteArray encodeFileName(const QString& name);
// Whether the name holds a byte kept that way (Qt's own file functions cannot reach it).
bool holdsRawBytes(const QString& name);
// Opens the file at path (spelt as on disk) for reading, whatever bytes its name holds.
bool openForReading(QFile& file, const QString& path);

} // namespace platform
