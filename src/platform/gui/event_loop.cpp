/*
 * Runs pending Qt events on demand, and pushes or pops the busy pointer on Qt's override cursor
 * stack, so nested WaitCursor scopes unwind in order.
 */
#include "platform/gui/event_loop.h"

#include <QApplication>
#include <QCursor>

namespace platform {

void yieldToEventLoop() {
    QCoreApplication::processEvents();
}

void setWaitCursor(bool on) {
    if (on)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else if (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

WaitCursor::WaitCursor() {
    setWaitCursor(true);
}
WaitCursor::~WaitCursor() {
    setWaitCursor(false);
}

} // namespace platform
