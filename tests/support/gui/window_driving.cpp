/*
 * Works windows with mouse and keys and reports a step it cannot do as a test failure. The click
 * helpers look up where the target lies and click only if its centre is in the visible area;
 * otherwise they record the failure and return, so the test runs on. onNextDialog is different: it
 * is called before the step that opens a modal dialog and acts later, from a timer that fires
 * inside that dialog's event loop.
 */
#include "support/gui/window_driving.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QListWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <utility>

namespace testsupport {

constexpr int kDialogWaitMs = 20000;

bool showActive(QWidget& window) {
    window.show();
    window.activateWindow();
    QApplication::setActiveWindow(&window);
    return QTest::qWaitForWindowActive(&window);
}

namespace {

// How a failing step names the control it could not work.
std::string nameOf(const QObject* control) {
    const QString name = control->objectName();
    return (name.isEmpty() ? QString::fromLatin1(control->metaObject()->className()) : name)
        .toStdString();
}

} // namespace

void clickTab(QTabWidget& tabs, QWidget* page) {
    QTabBar* bar = tabs.tabBar();
    const int tab = tabs.indexOf(page);
    // A page that is not among the tabs has index -1 and gets an empty rectangle, which the
    // isValid check below rejects.
    const QRect r = tab < 0 ? QRect() : bar->tabRect(tab);
    if (!bar->isVisible() || !r.isValid() || !bar->rect().contains(r.center())) {
        ADD_FAILURE() << "no tab of " << nameOf(&tabs) << " shows that page";
        return;
    }
    QTest::mouseClick(bar, Qt::LeftButton, {}, r.center());
}

void clickRow(QAbstractItemView* list, int row) {
    const QModelIndex index = list->model() ? list->model()->index(row, 0) : QModelIndex();
    const QRect r = index.isValid() ? list->visualRect(index) : QRect();
    // A row scrolled out of view fails as well, since its centre lies outside the viewport;
    // nothing here scrolls to it.
    if (!list->isVisible() || !r.isValid() || !list->viewport()->rect().contains(r.center())) {
        ADD_FAILURE() << nameOf(list) << " shows no row " << row;
        return;
    }
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
}

void chooseEntry(QComboBox& list, const QString& text) {
    const int index = list.findText(text);
    if (index < 0) {
        ADD_FAILURE() << nameOf(&list) << " has no entry " << text.toStdString();
        return;
    }
    QTest::mouseClick(&list, Qt::LeftButton);
    QAbstractItemView* view = list.view();
    // Open, and in the same place on two looks in a row.
    QRect last;
    const bool settled = QTest::qWaitFor([view, &last] {
        if (!view->isVisible())
            return false;
        const QRect now = view->window()->geometry();
        // exchange stores the new geometry and returns the one before. For looks giving A, B, B
        // the third one settles; the first compares with an empty rectangle.
        return std::exchange(last, now) == now;
    });
    if (!settled) {
        ADD_FAILURE() << "the drop-down of " << nameOf(&list) << " never opened";
        return;
    }
    const QRect entry = view->visualRect(list.model()->index(index, list.modelColumn()));
    if (!entry.isValid() || !view->viewport()->rect().contains(entry.center())) {
        ADD_FAILURE() << "the drop-down of " << nameOf(&list) << " does not show "
                      << text.toStdString();
        return;
    }
    // Right after it opens the drop-down lets a click go by (as the second half of the click
    // that opened it); a person who clicks again gets the entry.
    const bool taken = QTest::qWaitFor([view, &entry] {
        // The click is repeated only while the list is open, so none is sent after the entry was
        // taken.
        if (view->isVisible())
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, entry.center());
        return !view->isVisible();
    });
    if (!taken)
        ADD_FAILURE() << "the drop-down of " << nameOf(&list) << " took no click";
    else if (list.currentIndex() != index)
        ADD_FAILURE() << nameOf(&list) << " shows " << list.currentText().toStdString()
                      << " instead of " << text.toStdString();
}

// Returns at once. The timer has no parent and deletes itself after acting or giving up. Pass as
// below a dialog that is already open, or act would be run on that one.
void onNextDialog(QWidget* below, std::function<void(QDialog&)> act) {
    auto* poll = new QTimer;
    poll->setInterval(10);
    QElapsedTimer waited;
    waited.start();
    // All captures are copies because the locals are gone when the timer fires; the copied
    // QElapsedTimer keeps its start time.
    QObject::connect(poll, &QTimer::timeout, [poll, below, act, waited] {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!d || d == below || !d->isActiveWindow()) {
            // A dialog that never comes must not be met by a later test's dialog.
            if (waited.elapsed() > kDialogWaitMs) {
                poll->stop();
                poll->deleteLater();
                ADD_FAILURE() << "no dialog became active within " << kDialogWaitMs << " ms";
            }
            return;
        }
        // Stopped before act, which may run an event loop of its own; a further tick there would
        // call act again.
        poll->stop();
        poll->deleteLater();
        act(*d);
    });
    poll->start();
}

// Null when no window is active: the failure is recorded here and the callers then send nothing.
static QWidget* focused() {
    QWidget* w = QApplication::focusWidget();
    if (!w)
        w = QApplication::activeWindow();
    if (!w)
        ADD_FAILURE() << "no window is active to take the keys";
    return w;
}

void typeKeys(const QString& text) {
    if (QWidget* w = focused())
        QTest::keyClicks(w, text);
}

void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    if (QWidget* w = focused())
        QTest::keyClick(w, key, modifiers);
}

} // namespace testsupport
