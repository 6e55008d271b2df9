#pragma once

#include "core/windows/splash.h"

#include <QString>

// Routines that start-up and shutdown call in other subsystems' windows.
namespace setupfile {
// The main window's setup controls from the DUKE3D.CFG buffer, and back.
void CfgToControls(core::Program& program);
void ControlsToCfg(core::Program& program, bool singleplayer);
} // namespace setupfile

namespace launch {
void FillFixedLists(core::Program& program);
void SetListFolders(core::Program& program);
void LoadModemList(core::Program& program);
void FillDemoLists(core::Program& program);
void CleanGameFolder(core::Program& program);
// The game folder's own files that a launch still had displaced when the program ended (the
// program was killed, or made way for a full-screen game) come back, and the player is told.
void GiveBackAfterUnfinishedLaunch(core::Program& program);
} // namespace launch

namespace params {
void LoadDatPresets(core::Program& program);
// The parameter values the working user script gives (the game's own values), shown in the
// game parameter window.
void TakeScriptParameterValues(core::Program& program);
// Stops the game parameter window's animated display at shutdown.
void StopParameterDisplay(core::Program& program);
} // namespace params

namespace addons {
void LoadAddons(core::Program& program);
void LoadDefaultSession(core::Program& program);
} // namespace addons
