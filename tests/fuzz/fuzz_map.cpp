// .MAP statistics: from memory and from a file, which must agree.
#include "fuzz_input.h"
#include "maps/map_statistics.h"

#include <QFile>
#include <QTemporaryDir>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static QTemporaryDir folder;
    maps::MapStatistics fromBytes;
    QString bytesError;
    const bool counted = maps::countMap(fuzz::bytes(data, size), fromBytes, &bytesError);

    QFile file(folder.filePath(QStringLiteral("FUZZ.MAP")));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 0;
    file.write(reinterpret_cast<const char*>(data), qint64(size));
    file.close();
    maps::MapStatistics fromFile;
    fromFile.MapFolder = folder.path();
    fromFile.MapName = QStringLiteral("FUZZ.MAP");
    QString fileError;
    fuzz::require(maps::ReadMapStatistics(fromFile, &fileError) == counted);
    fuzz::require(fileError == bytesError);
    fromFile.MapFolder.clear();
    fromFile.MapName.clear();
    fuzz::require(fromFile == fromBytes);
    return 0;
}
