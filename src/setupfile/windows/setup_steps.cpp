#include "core/windows/startup_steps.h"

// The setup controls are not yet fed from DUKE3D.CFG; the buffer is written back as read.
namespace setupfile {

void CfgToControls(core::Program&) {}
void ControlsToCfg(core::Program&, bool) {}

} // namespace setupfile
