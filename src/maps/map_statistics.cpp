#include "maps/map_statistics.h"

#include "platform/dosfs.h"
#include "platform/file_names.h"

#include <QFile>
#include <QtEndian>
#include <algorithm>
#include <functional>
#include <optional>

namespace maps {

namespace {

constexpr int kHeaderSize = 20; // version, start x, y, z, angle, sector
constexpr int kSectorSize = 40;
constexpr int kSectorLowTag = 34;
constexpr int kWallSize = 32;
constexpr int kSpriteSize = 44;
constexpr int kSpritePicture = 14;

// Hands out the map's bytes front to back; fewer than asked when the file ends first.
using TakeBytes = std::function<QByteArray(qint64 size)>;

std::int16_t int16At(const QByteArray& bytes, qint64 offset) {
    return qFromLittleEndian<std::int16_t>(bytes.constData() + offset);
}

QString damaged(const char* what) {
    return QStringLiteral("The file ends before its %1; the map is damaged.")
        .arg(QLatin1String(what));
}

} // namespace

int sectorTagCounter(int lowTag) {
    switch (lowTag) {
    case 1:
        return 0;
    case 2:
        return 1;
    case 6:
        return 2;
    case 9:
        return 3;
    case 15:
        return 4;
    case 16:
    case 17:
    case 18:
    case 19:
        return 5;
    case 20:
        return 6;
    case 21:
        return 7;
    case 22:
        return 8;
    case 23:
        return 9;
    case 25:
        return 10;
    case 26:
        return 11;
    case 29:
        return 12;
    case 31:
        return 13;
    default:
        return -1;
    }
}

int spritePicCounter(int picture) {
    struct Range {
        int from;
        int to;
        int counter;
    };
    // Monsters come as ranges of pictures (their animation frames); items as single pictures.
    // Health and inventory items by the pictures the game's definitions give them: FIRSTAID 53,
    // COLA 51, SIXPAK 52, atomic health 100, SHIELD 54, BOOTS 61, HOLODUKE 1348.
    static constexpr Range kRanges[] = {
        {1680, 1755, 0}, {2000, 2061, 1},  {2120, 2177, 2}, {1820, 1855, 3}, {675, 675, 4},
        {2370, 2377, 4}, {1880, 1886, 5},  {1915, 1957, 6}, {1960, 1973, 7}, {21, 21, 8},
        {28, 28, 9},     {22, 22, 10},     {23, 23, 11},    {29, 29, 12},    {24, 24, 13},
        {25, 25, 14},    {26, 26, 15},     {47, 47, 15},    {27, 27, 16},    {40, 40, 17},
        {49, 49, 18},    {41, 41, 19},     {44, 44, 20},    {42, 42, 21},    {37, 37, 22},
        {46, 46, 23},    {55, 55, 24},     {56, 56, 25},    {57, 57, 26},    {59, 59, 27},
        {53, 53, 28},    {51, 51, 29},     {52, 52, 30},    {100, 100, 31},  {54, 54, 32},
        {61, 61, 33},    {1348, 1348, 34},
    };
    for (const Range& r : kRanges)
        if (picture >= r.from && picture <= r.to)
            return r.counter;
    return -1;
}

namespace {

// Takes only the header and the records the counts announce: nothing after the last sprite
// record is asked for, however large the file.
bool countRecords(const TakeBytes& take, MapStatistics& stats, QString* error) {
    auto fail = [error](const QString& reason) {
        if (error)
            *error = reason;
        return false;
    };
    // The records of a count, or nothing when the file ends first.
    auto records = [&take](std::uint16_t count, int size) -> std::optional<QByteArray> {
        const qint64 wanted = qint64(size) * count;
        QByteArray bytes = wanted > 0 ? take(wanted) : QByteArray();
        if (bytes.size() < wanted)
            return std::nullopt;
        return bytes;
    };
    auto readCount = [&take](std::uint16_t& count) {
        const QByteArray bytes = take(2);
        if (bytes.size() < 2)
            return false;
        count = qFromLittleEndian<std::uint16_t>(bytes.constData());
        return true;
    };

    MapStatistics s = stats;
    s.SectorTagCounts.fill(0);
    s.SpritePicCounts.fill(0);

    const QByteArray header = take(kHeaderSize + 2);
    if (header.size() < kHeaderSize + 2)
        return fail(damaged("header"));
    s.MapVersion = qFromLittleEndian<std::int32_t>(header.constData());
    s.SectorCount = qFromLittleEndian<std::uint16_t>(header.constData() + kHeaderSize);

    const auto sectors = records(s.SectorCount, kSectorSize);
    if (!sectors)
        return fail(damaged("sector records"));
    for (qint64 at = 0; at < sectors->size(); at += kSectorSize) {
        const int counter = sectorTagCounter(int16At(*sectors, at + kSectorLowTag));
        if (counter >= 0)
            ++s.SectorTagCounts[counter];
    }

    if (!readCount(s.WallCount))
        return fail(damaged("wall count"));
    if (!records(s.WallCount, kWallSize))
        return fail(damaged("wall records"));

    if (!readCount(s.SpriteCount))
        return fail(damaged("sprite count"));
    const auto sprites = records(s.SpriteCount, kSpriteSize);
    if (!sprites)
        return fail(damaged("sprite records"));
    for (qint64 at = 0; at < sprites->size(); at += kSpriteSize) {
        const int counter = spritePicCounter(int16At(*sprites, at + kSpritePicture));
        if (counter >= 0)
            ++s.SpritePicCounts[counter];
    }

    stats = s;
    return true;
}

} // namespace

bool ReadMapStatistics(MapStatistics& stats, QString* error) {
    const QString path = platform::dosfs::join(stats.MapFolder, stats.MapName);
    QFile file;
    if (!platform::dosfs::isFile(path) ||
        !platform::openForReading(file, platform::dosfs::resolve(path))) {
        // The same reason as for any file that cannot be read.
        platform::dosfs::readFile(path, error);
        return false;
    }
    const TakeBytes take = [&file](qint64 size) { return file.read(size); };
    return countRecords(take, stats, error);
}

QString signedNumberText(qint64 n) {
    return n < 0 ? QString::number(n) : QLatin1Char(' ') + QString::number(n);
}

QString fileSizeText(qint64 bytes) {
    return signedNumberText(bytes / 1024) + QStringLiteral(" K");
}

} // namespace maps
