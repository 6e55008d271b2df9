// .MAP statistics read from a file: a damaged file leaves the record alone, and bytes after the
// last record change nothing.
#include "fuzz_input.h"
#include "maps/map_statistics.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

// Truncating removes what an earlier run left, so a shorter input has no old tail. The file closes
// when it goes out of scope, which flushes the bytes before the reader opens the path.
bool writeMap(const QString& path, const std::uint8_t* data, std::size_t size,
              const QByteArray& trailing) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    file.write(reinterpret_cast<const char*>(data), qint64(size));
    file.write(trailing);
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("FUZZ.MAP"));
    if (!writeMap(path, data, size, {}))
        return 0;
    maps::MapStatistics before;
    before.MapFolder = folder.path();
    before.MapName = QStringLiteral("FUZZ.MAP");
    // Values other than the defaults make a partial overwrite visible when a failed read is
    // compared with the record as it was.
    before.SectorCount = 7;
    before.SpritePicCounts[3] = 2;
    maps::MapStatistics counted = before;
    QString error;
    const bool whole = maps::ReadMapStatistics(counted, &error);
    // Success and an error text exclude each other, and one of them must hold.
    fuzz::require(whole == error.isEmpty());
    if (!whole) {
        fuzz::require(counted == before);
        return 0;
    }
    fuzz::require(counted.MapFolder == before.MapFolder && counted.MapName == before.MapName);

    if (!writeMap(path, data, size, QByteArray("Made with BUILD\r\n")))
        return 0;
    // Reading starts from the initial record again, not from the counted one, so equality shows
    // that the second read produced the same numbers itself.
    maps::MapStatistics again = before;
    QString againError;
    fuzz::require(maps::ReadMapStatistics(again, &againError));
    fuzz::require(againError.isEmpty());
    fuzz::require(again == counted);
    return 0;
}
