#include "support/gui/window_driving.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QListWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

namespace testsupport {

bool showActive(QWidget& window) {
    window.show();
    window.activateWindow();
    QApplication::setActiveWindow(&window);
    return QTest::qWaitForWindowActive(&window);
}

void clickTab(QTabWidget& tabs, QWidget* page) {
    QTabBar* bar = tabs.tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tabs.indexOf(page)).center());
}

void clickRow(QAbstractItemView* list, int row) {
    const QRect r = list->visualRect(list->model()->index(row, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
}

void chooseEntry(QComboBox& list, const QString& text) {
    QTest::mouseClick(&list, Qt::LeftButton);
    QAbstractItemView* view = list.view();
    if (!QTest::qWaitFor([view] { return view->isVisible(); }))
        return;
    // The drop-down ignores a release that comes as quickly as a double click's.
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    const QRect entry = view->visualRect(list.model()->index(list.findText(text), 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, entry.center());
}

void onNextDialog(QWidget* below, std::function<void(QDialog&)> act) {
    auto* poll = new QTimer;
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, [poll, below, act] {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!d || d == below || !d->isActiveWindow())
            return;
        poll->stop();
        poll->deleteLater();
        act(*d);
    });
    poll->start();
}

static QWidget* focused() {
    QWidget* w = QApplication::focusWidget();
    return w ? w : QApplication::activeWindow();
}

void typeKeys(const QString& text) {
    QTest::keyClicks(focused(), text);
}

void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(focused(), key, modifiers);
}

} // namespace testsupport
