#pragma once

#include <QtGlobal>

namespace maps {

// Where playing stands, in whole per cent of the sequence's length: halves go to the even
// number, a position past the end shows 100, and a sequence without length shows 0.
int PositionPercent(qint64 position, qint64 length);

} // namespace maps
