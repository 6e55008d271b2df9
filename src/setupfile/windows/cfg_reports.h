#pragma once

#include "setupfile/game_settings.h"

namespace core {
class Program;
}

namespace setupfile {

// One non-fatal report for each number of the DUKE3D.CFG text that could not be read.
void reportUnreadableValues(core::Program& program, int count);

// The user changed the control of a setting: from now on its line carries the control's value.
void userChangedSetting(core::Program& program, CfgSetting setting);

} // namespace setupfile
