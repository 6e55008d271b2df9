/*
 * Checks the whole percentage shown for a position in the music, including a length of zero.
 */
#include "maps/music_position.h"

#include <gtest/gtest.h>

TEST(PositionPercent, RoundsHalvesToEvenAndStaysWithinTheBar) {
    struct Case {
        qint64 position;
        qint64 length;
        int percent;
    };
    // 1 of 8 is 12.5 and gives 12; 3 of 8 is 37.5 and gives 38.
    const Case cases[] = {
        {30000, 60000, 50},  {1, 8, 12},    {3, 8, 38},  {5, 1000, 0}, {995, 1000, 100},
        {70000, 60000, 100}, {0, 60000, 0}, {500, 0, 0}, // no file open: nothing to divide by
    };
    for (const Case& c : cases)
        EXPECT_EQ(maps::PositionPercent(c.position, c.length), c.percent)
            << c.position << " of " << c.length;
}
