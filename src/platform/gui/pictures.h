#pragma once

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QString>
#include <future>

namespace platform {

// A picture of the program's pictures folder ("name.png"), taken from its "name@2x.png"
// twin on a high-density screen. A null pixmap when neither file is there.
QPixmap loadPicture(const QString& path);

// The same picture, read on another thread while the caller builds the rest of its window;
// take() waits for it.
class PictureLoading {
  public:
    explicit PictureLoading(const QString& path);
    QPixmap take();

  private:
    std::future<QImage> m_image;
};

// An icon from both "name.png" and "name@2x.png"; its disabled look is a faint grey.
QIcon loadIcon(const QString& path);

} // namespace platform
