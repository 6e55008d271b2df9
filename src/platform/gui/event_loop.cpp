#include "platform/gui/event_loop.h"

#include <QApplication>

namespace platform {

void yieldToEventLoop() { QCoreApplication::processEvents(); }

static int g_waitDepth = 0; // nesting of the override cursor, kept in step with Qt's stack

void setWaitCursor(bool on)
{
    if (on) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        ++g_waitDepth;
    } else if (g_waitDepth > 0) {
        QApplication::restoreOverrideCursor();
        --g_waitDepth;
    }
}

WaitCursor::WaitCursor() { setWaitCursor(true); }
WaitCursor::~WaitCursor() { setWaitCursor(false); }

} // namespace platform
