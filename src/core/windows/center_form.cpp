#include "core/windows/center_form.h"

#include "core/file_helpers.h"

#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QWidget>

namespace core {

void CenterForm(QWidget& window)
{
    QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // Before it is first shown a window still has its size from before its layout ran;
    // give it the size showing it would.
    if (!window.isVisible()) {
        if (QLayout* layout = window.layout())
            layout->activate();
        if (!window.testAttribute(Qt::WA_Resized)) {
            window.adjustSize();
            // Showing sizes it again to its contents, as it would have without this.
            window.setAttribute(Qt::WA_Resized, false);
        }
    }
    const QRect area = screen->availableGeometry();
    const QSize size = window.frameGeometry().size();
    const Point p = centeredPosition(area.width(), area.height(), size.width(), size.height());
    window.move(area.x() + p.x, area.y() + p.y);
}

} // namespace core
