/*
 * Reads pictures into images first and turns them into pixmaps on the calling thread. loadPicture
 * does both at once, while PictureLoading starts the reading on another thread and leaves the
 * pixmap to take(). loadIcon reads both densities itself and derives a greyed image for each file
 * it finds.
 */
#include "platform/gui/pictures.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>

namespace platform {

namespace {

QString twin(const QString& path) {
    const QFileInfo info(path);
    return info.path() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral("@2x.") +
           info.suffix();
}

// Without an application object there is no ratio to ask for, and the plain picture is used.
bool highDensity() {
    return qApp && qApp->devicePixelRatio() > 1.0;
}

// Reading an image is safe off the GUI thread; making the pixmap is not.
QImage readPicture(const QString& path, bool sharp) {
    if (sharp) {
        QImage twice(twin(path));
        if (!twice.isNull()) {
            // A ratio of 2 makes a 64-pixel image cover 32 logical pixels, the same space as its
            // plain twin.
            twice.setDevicePixelRatio(2.0);
            return twice;
        }
    }
    return QImage(path);
}

// The picture in the form a pixmap keeps it (opaque, or with premultiplied alpha), so making
// the pixmap on the GUI thread neither converts nor scans it.
QImage readPictureForPixmap(const QString& path, bool sharp) {
    QImage image = readPicture(path, sharp);
    if (!image.hasAlphaChannel())
        return image;
    // Unpacked ARGB lets each alpha be tested directly; one pixel below 255 settles the choice,
    // and a fully opaque picture drops its alpha channel.
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x)
            if (qAlpha(line[x]) != 255)
                return argb.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
    return argb.convertToFormat(QImage::Format_RGB32);
}

} // namespace

QPixmap loadPicture(const QString& path) {
    return QPixmap::fromImage(readPicture(path, highDensity()));
}

// highDensity() is an argument, so it runs on the calling thread before the reading starts.
PictureLoading::PictureLoading(const QString& path)
    : m_image(std::async(std::launch::async, readPictureForPixmap, path, highDensity())) {}

// get() empties the future, so take() may be called only once per object.
QPixmap PictureLoading::take() {
    return QPixmap::fromImage(m_image.get());
}

QIcon loadIcon(const QString& path) {
    QIcon icon;
    const std::pair<QString, qreal> files[] = {{path, 1.0}, {twin(path), 2.0}};
    for (const auto& [file, ratio] : files) {
        QPixmap normal(file);
        if (normal.isNull())
            continue;
        normal.setDevicePixelRatio(ratio);
        icon.addPixmap(normal);
        QImage faint = normal.toImage().convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < faint.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(faint.scanLine(y));
            for (int x = 0; x < faint.width(); ++x) {
                const int grey = qGray(line[x]);
                // Alpha falls to 35 percent: 255 becomes 89, and a clear pixel stays clear.
                line[x] = qRgba(grey, grey, grey, qAlpha(line[x]) * 35 / 100);
            }
        }
        icon.addPixmap(QPixmap::fromImage(faint), QIcon::Disabled);
    }
    return icon;
}

} // namespace platform
