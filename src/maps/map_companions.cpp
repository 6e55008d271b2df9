/*
 * Derives the names of a map's companion files from the map's own name, and finds, reads and
 * converts them. The name functions build on mapBase and work on text alone, while MapHasMusic,
 * companionFiles and shownDescription also look in the folder. Descriptions pass through
 * descriptionText on the way to the screen and descriptionBytes on the way to disk.
 */
#include "maps/map_companions.h"

#include "core/file_limits.h"
#include "platform/dosfs.h"

#include <QtEndian>
#include <algorithm>

namespace maps {

namespace dosfs = platform::dosfs;

// Cuts three characters whatever they are, so E1L1.MAP gives "E1L1.". The qMax matters for shorter
// names: QString::left returns the whole string for a negative length.
QString mapBase(const QString& mapFile) {
    return mapFile.left(qMax(0, mapFile.size() - 3));
}

QString descriptionFileName(const QString& mapFile) {
    return mapBase(mapFile) + QStringLiteral("txt");
}

QString musicFileName(const QString& mapFile) {
    return mapBase(mapFile) + QStringLiteral("MID");
}

QString musicCaption(const QString& mapFile) {
    return mapBase(mapFile) + QStringLiteral("mid");
}

bool MapHasMusic(const QString& folder, const QString& mapFile) {
    return !mapFile.isEmpty() && dosfs::isFile(dosfs::join(folder, musicFileName(mapFile)));
}

QStringList companionFiles(const QString& folder, const QString& mapFile) {
    const QString base = mapBase(mapFile);
    QStringList names = dosfs::list(folder, QStringLiteral("*"));
    // A twin differing only in letter case shares the files named after both: they stay with it.
    if (names.contains(mapFile) &&
        std::any_of(names.cbegin(), names.cend(), [&](const QString& name) {
            return name != mapFile && name.compare(mapFile, Qt::CaseInsensitive) == 0;
        }))
        return {mapFile};
    names.removeIf([&](const QString& name) {
        // For ".MAP" the base is just ".", which would match every name starting with a dot.
        // Longer bases keep their dot, so "E1L1." takes E1L1.MID but not E1L10.MAP.
        if (base.size() < 2)
            return name.compare(mapFile, Qt::CaseInsensitive) != 0;
        return !name.startsWith(base, Qt::CaseInsensitive);
    });
    return names;
}

std::optional<int> artTileBlock(const QByteArray& header) {
    if (header.size() < 12)
        return std::nullopt;
    // The first tile number is the third 32-bit field, bytes 8 to 11, hence the minimum of twelve.
    const std::int32_t firstTile = qFromLittleEndian<std::int32_t>(header.constData() + 8);
    if (firstTile < 0)
        return std::nullopt;
    // Integer division: first tiles 2560 to 2815 all give block 10.
    return firstTile / 256;
}

QString artTileFileName(const QString& mapFile, int block) {
    return mapBase(mapFile) + QStringLiteral("%1A").arg(block, 2, 10, QLatin1Char('0'));
}

QString descriptionText(const QByteArray& bytes) {
    QString text = QString::fromLatin1(bytes);
    // Pairs must go first; replacing lone CRs first would turn each CR LF into two line ends.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

QByteArray descriptionBytes(const QString& text) {
    QString dos = text;
    // Reduces existing pairs to "\n" first, so that the next step cannot produce CR CR LF. Empty
    // text is saved as a single CR LF.
    dos.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    dos.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return (dos + QStringLiteral("\r\n")).toLatin1();
}

QString missingDescriptionText(const QString& mapFile) {
    return QStringLiteral("Text file does not exist for : ") + mapFile;
}

QString shownDescription(const QString& folder, const QString& mapFile) {
    const QString path = dosfs::join(folder, descriptionFileName(mapFile));
    // Tested before reading, so a missing file gets its own message and not a read error.
    if (!dosfs::isFile(path))
        return missingDescriptionText(mapFile);
    QString error;
    const std::optional<QByteArray> bytes =
        dosfs::readFile(path, &error, core::limits::kMapDescription);
    return bytes ? descriptionText(*bytes) : error + QLatin1Char('.');
}

QString mapCommandLine(const QString& folder, const QString& mapFile) {
    return QStringLiteral("-map ") + dosfs::join(folder, mapFile);
}

QString newMapFileName(const QString& typed) {
    if (typed.right(4).compare(QLatin1String(".MAP"), Qt::CaseInsensitive) == 0)
        return typed;
    return typed + QStringLiteral(".MAP");
}

} // namespace maps
