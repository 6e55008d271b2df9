/*
 * Turns a playing position into a percentage from 0 to 100; 1 of 8 gives 12.
 */
#include "maps/music_position.h"

#include <cmath>

namespace maps {

int PositionPercent(qint64 position, qint64 length) {
    if (length <= 0 || position <= 0)
        return 0;
    const double percent = std::nearbyint(double(position) * 100.0 / double(length));
    return percent > 100 ? 100 : int(percent);
}

} // namespace maps
