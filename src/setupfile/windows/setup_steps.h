#pragma once

namespace core {
class Program;
}

// What the Setup page offers start-up, shutdown and the launches.
namespace setupfile {

// The main window's setup controls from the DUKE3D.CFG buffer, and back.
void CfgToControls(core::Program& program);
void ControlsToCfg(core::Program& program, bool singleplayer);

} // namespace setupfile
