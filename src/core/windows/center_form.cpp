#include "core/windows/center_form.h"

#include "core/file_helpers.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace core {

void CenterForm(QWidget& window)
{
    QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QSize size = window.frameGeometry().size();
    const Point p = centeredPosition(area.width(), area.height(), size.width(), size.height());
    window.move(area.x() + p.x, area.y() + p.y);
}

} // namespace core
