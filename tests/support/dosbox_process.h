#pragma once

#include <QProcessEnvironment>

namespace testsupport {

// The environment DOSBox runs in without a screen or sound device.
QProcessEnvironment headlessDosBox();
// Alive and not a zombie waiting to be reaped.
bool running(qint64 pid);
// Waits for a started DOSBox to leave; kills it when it does not. Whether it left by itself.
bool endedByItself(qint64 pid);

} // namespace testsupport
