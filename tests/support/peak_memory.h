#pragma once

#include <QtGlobal>
#include <sys/resource.h>

namespace testsupport {

// The most memory this process has held at once so far, in bytes.
inline qint64 peakMemoryBytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return qint64(usage.ru_maxrss) * 1024;
}

} // namespace testsupport
