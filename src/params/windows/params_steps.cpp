#include "core/windows/startup_steps.h"

// The preset tables and the parameter window come with the game parameter editor.
namespace params {

void LoadDatPresets(core::Program&) {}
void StopParameterDisplay(core::Program&) {}

} // namespace params
