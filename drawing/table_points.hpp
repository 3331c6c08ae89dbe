#pragma once
// The hour-line table's points at a step of clock time: hours 6 to 18, and
// within each hour the winter solstice, the equinoxes and the summer
// solstice, computed as the table computes them, in centimetres.
#include <optional>
#include <vector>

#include "drawing/drawing.hpp"
#include "geometry/dial_state.hpp"

namespace meridiana {

struct TablePoint {
    float clockTime = 0;             // hours
    int seasonIndex = 0;             // the table's -1, 0, 1
    std::optional<WallPoint> point;  // cm; absent where the table prints infinity or the geometry faults
    bool lit = false;
};

// On a copy of s after deriveAngles; stepMinutes 60, 30 or 15.
std::vector<TablePoint> tablePoints(DialState s, int stepMinutes);

}  // namespace meridiana
