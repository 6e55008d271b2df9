#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace platform {

// A picture of the program's pictures folder ("name.png"), taken from its "name@2x.png"
// twin on a high-density screen. A null pixmap when neither file is there.
QPixmap loadPicture(const QString& path);

// An icon from both "name.png" and "name@2x.png"; its disabled look is a faint grey.
QIcon loadIcon(const QString& path);

} // namespace platform
