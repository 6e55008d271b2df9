/*
 * Drives a window through simulated mouse and key events, so input takes the widgets' own event
 * handling.
 */
#include "support/gui/person.h"

#include <QApplication>
#include <QTest>

namespace testsupport {

bool showActive(QWidget& window) {
    window.show();
    window.activateWindow();
    QApplication::setActiveWindow(&window);
    return QTest::qWaitForWindowActive(&window);
}

void clickRow(QListWidget* list, int row) {
    // The rectangle is in viewport coordinates, so the click goes to the viewport.
    const QRect r = list->visualItemRect(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
}

static QWidget* focused() {
    QWidget* w = QApplication::focusWidget();
    // Keys go to the active window when no widget holds the focus.
    return w ? w : QApplication::activeWindow();
}

void typeKeys(const QString& text) {
    QTest::keyClicks(focused(), text);
}

void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(focused(), key, modifiers);
}

} // namespace testsupport
