#include "app/startup_steps.h"
#include "core/windows/Program.h"
#include "launch/windows/Networkfrm.h"

namespace launch {

// Silent on every failure: without a readable modem.pck the list stays empty.
void LoadModemList(core::Program& program) {
    program.networkfrm().fillModemList();
}

} // namespace launch
