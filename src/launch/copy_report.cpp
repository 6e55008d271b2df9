#include "launch/copy_report.h"

#include "platform/dosfs.h"

namespace launch {

bool copyReported(const QString& source, const QString& destination,
                  const MissingFileReport& report) {
    if (platform::dosfs::copyFile(source, destination))
        return true;
    if (report)
        report(source);
    return false;
}

} // namespace launch
