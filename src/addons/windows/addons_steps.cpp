#include "addons/windows/addons_steps.h"

#include "addons/windows/session_files.h"
#include "core/step_error.h"
#include "core/windows/Program.h"
#include "platform/dosfs.h"

namespace addons {

// A missing or damaged default session is the step's failure: start-up reports it and goes on
// without it, and nothing of a damaged file is applied.
void LoadDefaultSession(core::Program& program) {
    const QString file = defaultSessionPath(program);
    if (!platform::dosfs::isFile(file))
        throw core::StepError(QStringLiteral("The default session %1 does not exist.").arg(file));
    QString error;
    if (!LoadSession(program, file, &error))
        throw core::StepError(
            QStringLiteral("The default session %1 could not be read: %2").arg(file, error));
}

} // namespace addons
