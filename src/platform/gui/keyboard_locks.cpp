/*
 * Asks the X server for the Caps Lock and Num Lock indicators over Qt's own display connection,
 * and gives nothing without X11 or when either indicator cannot be read.
 */
#include "platform/gui/keyboard_locks.h"

#include <QGuiApplication>

#if defined(BRENVA_HAVE_X11) && QT_CONFIG(xcb)
#include <X11/XKBlib.h>
#define BRENVA_X11_LOCKS 1
#endif

namespace platform {

std::optional<KeyLocks> currentKeyLocks() {
#ifdef BRENVA_X11_LOCKS
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display* display = x11 ? x11->display() : nullptr;
    if (!display)
        return std::nullopt;
    // By indicator name: which bit of the indicator mask is which differs between keymaps.
    const auto lit = [display](const char* name, bool* on) {
        // True looks up an existing atom only, so a name unknown to the server gives 0 instead of
        // being created.
        const Atom atom = XInternAtom(display, name, True);
        int state = 0;
        if (atom == 0 || !XkbGetNamedIndicator(display, atom, nullptr, &state, nullptr, nullptr))
            return false;
        *on = state != 0;
        return true;
    };
    KeyLocks locks;
    if (lit("Caps Lock", &locks.caps) && lit("Num Lock", &locks.num))
        return locks;
#endif
    return std::nullopt;
}

} // namespace platform
