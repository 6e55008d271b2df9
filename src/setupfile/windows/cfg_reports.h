#pragma once

#include "setupfile/game_settings.h"

namespace core {
class Program;
}

namespace setupfile {

// One non-fatal report with code (its box's first text) naming the given settings of the
// game folder's DUKE3D.CFG ("Key = value"); a setting already reported for this folder is
// not named again, so the program's own re-reads of the file stay quiet.
void reportCfgValues(core::Program& program, const QString& code, const QStringList& lines);

// Reports the settings whose numbers could not be read (they went on as 0).
void reportUnreadableValues(core::Program& program, const QStringList& lines);

// The user changed the control of a setting: from now on its line carries the control's value.
void userChangedSetting(core::Program& program, CfgSetting setting);

} // namespace setupfile
