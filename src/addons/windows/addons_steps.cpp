#include "core/step_error.h"
#include "core/windows/Program.h"
#include "core/windows/startup_steps.h"
#include "platform/dosfs.h"

namespace addons {

// Sessions are not read yet; a missing default session is still the failure start-up reports.
void LoadDefaultSession(core::Program& program)
{
    const QString file = platform::dosfs::join(program.programFolder(), QStringLiteral("Default.bvl"));
    if (!platform::dosfs::isFile(file))
        throw core::StepError(QStringLiteral("The default session %1 does not exist.").arg(file));
}

} // namespace addons
