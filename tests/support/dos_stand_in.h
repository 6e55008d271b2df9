#pragma once

#include <QByteArray>

namespace testsupport {

// A tiny DOS program (.COM) that stands in for the game: it writes the command line it
// received (its command tail without the one separating blank) to CMDLINE.TXT in the current
// folder, shows it between double quotes and, when waitForKey, waits for a key before ending.
// The demo game folder's DUKE3D.COM is the waiting one.
QByteArray standInGame(bool waitForKey);
// The same for another program: it introduces itself as "The stand-in <who> ...". The demo
// game folder's BUILD.COM is standInProgram("map editor", true).
QByteArray standInProgram(const QByteArray& who, bool waitForKey);

} // namespace testsupport
