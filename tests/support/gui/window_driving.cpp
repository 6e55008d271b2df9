#include "support/gui/window_driving.h"

#include <QTabBar>
#include <QTabWidget>
#include <QTest>

namespace testsupport {

bool showActivated(QWidget& window)
{
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

void clickTab(QTabWidget& tabs, QWidget* page)
{
    QTabBar* bar = tabs.tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tabs.indexOf(page)).center());
}

} // namespace testsupport
