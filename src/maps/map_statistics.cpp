#include "maps/map_statistics.h"

#include "platform/dosfs.h"

#include <QtEndian>

namespace maps {

namespace {

constexpr int kHeaderSize = 20; // version, start x, y, z, angle, sector
constexpr int kSectorSize = 40;
constexpr int kSectorLowTag = 34;
constexpr int kWallSize = 32;
constexpr int kSpriteSize = 44;
constexpr int kSpritePicture = 14;

// Reads little-endian values front to back and notices when the bytes run out.
class MapCursor {
  public:
    explicit MapCursor(const QByteArray& bytes) : m_bytes(bytes) {}

    bool has(qint64 size) const { return m_pos + size <= m_bytes.size(); }
    std::int16_t int16At(qint64 offset) const {
        return qFromLittleEndian<std::int16_t>(m_bytes.constData() + m_pos + offset);
    }
    std::int32_t int32At(qint64 offset) const {
        return qFromLittleEndian<std::int32_t>(m_bytes.constData() + m_pos + offset);
    }
    void skip(qint64 size) { m_pos += size; }
    // A count field, moved past.
    bool readCount(std::int16_t& count) {
        if (!has(2))
            return false;
        count = int16At(0);
        skip(2);
        return true;
    }

  private:
    const QByteArray& m_bytes;
    qint64 m_pos = 0;
};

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
    static constexpr Range kRanges[] = {
        {1680, 1755, 0},  {2000, 2061, 1}, {2120, 2177, 2}, {1820, 1855, 3}, {675, 675, 4},
        {2370, 2377, 4},  {1880, 1886, 5}, {1915, 1957, 6}, {1960, 1973, 7}, {21, 21, 8},
        {28, 28, 9},      {22, 22, 10},    {23, 23, 11},    {29, 29, 12},    {24, 24, 13},
        {25, 25, 14},     {26, 26, 15},    {47, 47, 15},    {27, 27, 16},    {40, 40, 17},
        {49, 49, 18},     {41, 41, 19},    {44, 44, 20},    {42, 42, 21},    {37, 37, 22},
        {46, 46, 23},     {55, 55, 24},    {56, 56, 25},    {57, 57, 26},    {59, 59, 27},
        {1348, 1348, 28}, {61, 61, 29},    {54, 54, 30},    {100, 100, 31},  {51, 51, 32},
        {52, 52, 33},     {53, 53, 34},
    };
    for (const Range& r : kRanges)
        if (picture >= r.from && picture <= r.to)
            return r.counter;
    return -1;
}

bool countMap(const QByteArray& bytes, MapStatistics& stats, QString* error) {
    auto fail = [error](const QString& reason) {
        if (error)
            *error = reason;
        return false;
    };

    MapStatistics s = stats;
    s.SectorTagCounts.fill(0);
    s.SpritePicCounts.fill(0);

    MapCursor in(bytes);
    if (!in.has(kHeaderSize + 2))
        return fail(damaged("header"));
    s.MapVersion = in.int32At(0);
    in.skip(kHeaderSize);
    in.readCount(s.SectorCount);

    // A count of 0 or below announces no records.
    for (int i = 0; i < s.SectorCount; ++i) {
        if (!in.has(kSectorSize))
            return fail(damaged("sector records"));
        const int counter = sectorTagCounter(in.int16At(kSectorLowTag));
        if (counter >= 0)
            ++s.SectorTagCounts[counter];
        in.skip(kSectorSize);
    }

    if (!in.readCount(s.WallCount))
        return fail(damaged("wall count"));
    if (s.WallCount > 0) {
        if (!in.has(qint64(kWallSize) * s.WallCount))
            return fail(damaged("wall records"));
        in.skip(qint64(kWallSize) * s.WallCount);
    }

    if (!in.readCount(s.SpriteCount))
        return fail(damaged("sprite count"));
    for (int i = 0; i < s.SpriteCount; ++i) {
        if (!in.has(kSpriteSize))
            return fail(damaged("sprite records"));
        const int counter = spritePicCounter(in.int16At(kSpritePicture));
        if (counter >= 0)
            ++s.SpritePicCounts[counter];
        in.skip(kSpriteSize);
    }

    stats = s;
    return true;
}

bool ReadMapStatistics(MapStatistics& stats, QString* error) {
    const std::optional<QByteArray> bytes =
        platform::dosfs::readFile(platform::dosfs::join(stats.MapFolder, stats.MapName), error);
    if (!bytes)
        return false;
    return countMap(*bytes, stats, error);
}

QString signedNumberText(qint64 n) {
    return n < 0 ? QString::number(n) : QLatin1Char(' ') + QString::number(n);
}

QString fileSizeText(qint64 bytes) {
    return signedNumberText(bytes / 1024) + QStringLiteral(" K");
}

} // namespace maps
