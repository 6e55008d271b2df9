#include "core/windows/startup_steps.h"

// The splash window arrives with the window shell; until then start-up shows no splash.
namespace core {

void showSplash(Program&) {}
void hideSplash(Program&) {}
void loadingdisplay(Program&, const QString&, int) {}

} // namespace core
