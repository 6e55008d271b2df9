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

} // namespace

QPixmap loadPicture(const QString& path) {
    if (qApp && qApp->devicePixelRatio() > 1.0) {
        QPixmap sharp(twin(path));
        if (!sharp.isNull()) {
            sharp.setDevicePixelRatio(2.0);
            return sharp;
        }
    }
    return QPixmap(path);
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
                line[x] = qRgba(grey, grey, grey, qAlpha(line[x]) * 35 / 100);
            }
        }
        icon.addPixmap(QPixmap::fromImage(faint), QIcon::Disabled);
    }
    return icon;
}

} // namespace platform
