#pragma once
// Cutting a line to the 320x200 screen, and the pixels of a line that lies on it.
#include <cstdint>
#include <optional>
#include <vector>

namespace meridiana {

struct PixelPoint {
    int x = 0;
    int y = 0;
    friend constexpr bool operator==(const PixelPoint&, const PixelPoint&) = default;
};

struct ClippedLine {
    PixelPoint first;
    PixelPoint second;
};

// Which edges of the screen a point lies beyond: 1 left, 2 right, 4 top, 8 bottom.
int outcode(PixelPoint p);

// The part of the line from p to q that lies on the screen, or nothing when
// none of it does. p is the endpoint treated first. The endpoints are the
// 16-bit pixel coordinates of the screen's model.
std::optional<ClippedLine> clipLine(PixelPoint p, PixelPoint q);

// The pixels of a line whose endpoints both lie on the screen, lit with the
// quarter-pixel rule; both endpoints are always among them.
std::vector<PixelPoint> linePixels(PixelPoint a, PixelPoint b);

}  // namespace meridiana
