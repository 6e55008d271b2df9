/*
 * Works out each preset file's last record index from its size alone, without reading its
 * contents.
 */
#include "params/dat_counts.h"

#include "platform/dosfs.h"

#include <QFileInfo>

namespace params {

DatCounts datCountsFromFiles(const QString& datFolder)
{
    constexpr qint64 kRecordSize = 136;
    DatCounts counts;
    const QStringList names = presetFileNames();
    for (int i = 0; i < kPresetFileCount; ++i) {
        const QFileInfo info(platform::dosfs::resolve(platform::dosfs::join(datFolder, names.at(i))));
        const qint64 records = info.isFile() ? info.size() / kRecordSize : 0;
        // 2176 bytes are 16 records, so last index 15; no file gives -1, and over 31 records give
        // 30.
        counts.last[i] = static_cast<std::int16_t>(std::min<qint64>(records, 31) - 1);
    }
    return counts;
}

} // namespace params
