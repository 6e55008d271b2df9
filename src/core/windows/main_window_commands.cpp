/*
 * Brings a window to the front, clearing only the minimised flag so that a maximised window stays
 * maximised.
 */
#include "core/windows/main_window_commands.h"

#include <QWidget>

namespace core {

void showInFront(QWidget& window) {
    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.show();
    window.raise();
    window.activateWindow();
}

} // namespace core
