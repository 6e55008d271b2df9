#pragma once

#include <QString>
#include <functional>

namespace launch {

// A copy that failed: source and destination, and why (the source is missing, or the
// destination could not be written, with the system's reason).
struct CopyFailure {
    QString source;
    QString destination;
    QString reason;
};

// Told of a copy that failed; the windows answer with a box naming the cause.
using CopyFailureReport = std::function<void(const CopyFailure& failure)>;

// Copies source over destination (ignoring letter case of existing names). A failure is
// handed to report and the caller goes on, as every copy on the launch road does.
bool copyReported(const QString& source, const QString& destination,
                  const CopyFailureReport& report);

} // namespace launch
