#pragma once

namespace platform {

// Window measures of the original design are in twips: 15 twips to a pixel.
constexpr int twips(int t) { return t / 15; }
constexpr int toTwips(int pixels) { return pixels * 15; }

} // namespace platform
