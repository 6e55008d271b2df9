#pragma once

#include <QString>

namespace platform {

// Shows one of the program's help files ("BRENVA.HLP", "BUILDHELP.HLP"), optionally at a topic.
class HelpViewer {
  public:
    virtual ~HelpViewer() = default;
    virtual void showHelp(const QString& helpFile, const QString& topic = {}) = 0;
};

} // namespace platform
