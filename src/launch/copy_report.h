#pragma once

#include <QString>
#include <functional>

namespace launch {

// Told the source of a copy that failed; the windows answer with the "Missing File" box.
using MissingFileReport = std::function<void(const QString& source)>;

// Copies source over destination (ignoring letter case of existing names). A failure is
// handed to report and the caller goes on, as every copy on the launch road does.
bool copyReported(const QString& source, const QString& destination,
                  const MissingFileReport& report);

} // namespace launch
