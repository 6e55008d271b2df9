#include "core/windows/startup_steps.h"

// The fixed lists and the file choosers come with the launch panels.
namespace launch {

void FillFixedLists(core::Program&) {}
void SetListFolders(core::Program&) {}

} // namespace launch
