#pragma once

#include <optional>

namespace platform {

struct KeyLocks {
    bool caps = false;
    bool num = false;
};

// The Caps Lock and Num Lock states where the windowing system tells them (X11); nothing
// where it does not (Wayland, offscreen).
std::optional<KeyLocks> currentKeyLocks();

} // namespace platform
