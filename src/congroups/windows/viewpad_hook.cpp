#include "congroups/windows/viewpad_hook.h"

namespace congroups {

// Placeholder until the viewer pad window is part of the program; its body then becomes
// core::showInFront(program.viewpad()).
void ShowViewpad(core::Program&) {}

} // namespace congroups
