#pragma once

#include "launch/launch_state.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace launch {

// Copies source over destination and tells the user itself when that fails.
using CheckedCopy = std::function<void(const QString& source, const QString& destination)>;

// The group a description file names: "abcd.cgp" gives "ABCD".
QString conGroupName(const QString& descriptionFile);
// The group's four CON files, in the order they are installed.
QStringList conGroupFileNames(const QString& group);
// The switch that tells the game to read the group's scripts (one leading blank).
QString conGroupSwitch(const QString& group);

// Installs the CON group whose description file is selected in a chooser: its four CON files
// from the chooser's folder and every entry of its attachment folder under conPath go into the
// game folder, and its switch is appended to line. Without a selection nothing is copied.
// Sets ConFilesReady in either case.
void installConGroup(const QString& selectedFile, const QString& chooserFolder,
                     const QString& conPath, const QString& gameFolder, QString& line,
                     LaunchStepFlags& flags, const CheckedCopy& copy);

} // namespace launch
