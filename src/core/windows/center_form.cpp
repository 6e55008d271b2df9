#include "core/windows/center_form.h"

#include "core/file_helpers.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QWidget>

namespace core {

namespace {

void centerNow(QWidget& window) {
    QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // A hidden window still has its size from before its layout ran; give it the size
    // showing it would.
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

// Centres a window that was never shown as it is first shown: its size is known then, and a
// window that is never opened (most are built at start-up) costs no layout run.
class CenterWhenFirstShown : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched == parent()) {
            watched->removeEventFilter(this);
            centerNow(*static_cast<QWidget*>(watched));
            deleteLater();
        }
        return false;
    }
};

} // namespace

void CenterForm(QWidget& window) {
    if (window.isVisible() || window.testAttribute(Qt::WA_WState_Created)) {
        centerNow(window);
        return;
    }
    const QString name = QStringLiteral("centerWhenFirstShown");
    if (window.findChild<QObject*>(name, Qt::FindDirectChildrenOnly))
        return;
    auto* filter = new CenterWhenFirstShown(&window);
    filter->setObjectName(name);
    window.installEventFilter(filter);
}

} // namespace core
