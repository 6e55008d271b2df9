#pragma once

namespace core {
class Preferform;
class Program;
} // namespace core

// The Preferences window's dealings with the other windows.
namespace app {

void showLaunchModes(core::Program& program, core::Preferform& window);
void acceptPreferences(core::Program& program, core::Preferform& window);
void showButtonBarChoice(core::Program& program, bool textButtons);

} // namespace app
