/*
 * Wraps the platform's file copy so that its failure reason reaches an optional callback as well
 * as the false result.
 */
#include "launch/copy_report.h"

#include "platform/dosfs.h"

namespace launch {

bool copyReported(const QString& source, const QString& destination,
                  const CopyFailureReport& report) {
    QString reason;
    if (platform::dosfs::copyFile(source, destination, &reason))
        return true;
    if (report)
        report({source, destination, reason});
    return false;
}

} // namespace launch
