#pragma once

namespace platform {

// The program's window measures are kept in twips: 15 twips to a pixel at 1x.
constexpr int twips(int t) {
    return t / 15;
}
constexpr int toTwips(int pixels) {
    return pixels * 15;
}

} // namespace platform
