/*
 * Measures start-up by an event filter that waits for a window's first paint event, then prints
 * the steady clock's time and ends the process from a zero timer.
 */
#include "platform/gui/startup_probe.h"

#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <cstdio>
#include <unistd.h>

namespace platform {

namespace {

class ShownProbe : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !m_seen) {
            // Further paints may arrive before the timer fires; the flag keeps them from queuing
            // more reports.
            m_seen = true;
            // Let this paint reach the screen; the next pass of the event loop reports.
            QTimer::singleShot(0, [] {
                const auto now = std::chrono::steady_clock::now().time_since_epoch();
                std::printf("shown-at %lld\n",
                            static_cast<long long>(std::chrono::nanoseconds(now).count()));
                // _exit does not flush stdio buffers, so without this a piped report would be
                // lost.
                std::fflush(stdout);
                ::_exit(0);
            });
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    bool m_seen = false;
};

} // namespace

// The window is the probe's parent and deletes it.
void exitWhenFirstShown(QWidget& window) {
    window.installEventFilter(new ShownProbe(&window));
}

} // namespace platform
