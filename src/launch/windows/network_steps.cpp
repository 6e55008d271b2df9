#include "core/windows/startup_steps.h"

// The modem list comes with the connection dialog.
namespace launch {

void LoadModemList(core::Program&) {}

} // namespace launch
