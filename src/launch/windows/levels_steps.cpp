#include "core/windows/startup_steps.h"

// Demo lists and the game folder clean-up come with the level play list and demos.
namespace launch {

void FillDemoLists(core::Program&) {}
void CleanGameFolder(core::Program&) {}

} // namespace launch
