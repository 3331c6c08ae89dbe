#include "graphics/clipping.hpp"

#include <cstdlib>
#include <utility>

#include "core/screen_sizes.hpp"

namespace meridiana {

namespace {

constexpr int leftEdge = 0, rightEdge = pictureWidth - 1, topEdge = 0, bottomEdge = pictureHeight - 1;
constexpr int leftBit = 1, rightBit = 2, topBit = 4, bottomBit = 8;

// a / b rounded to the nearest integer, halves away from zero (b != 0).
std::int64_t divideRoundingAway(std::int64_t a, std::int64_t b) {
    const bool negative = (a < 0) != (b < 0);
    const std::int64_t magnitude = (2 * std::llabs(a) + std::llabs(b)) / (2 * std::llabs(b));
    return negative ? -magnitude : magnitude;
}

// The coordinate along the edge where the line from p to q crosses it: p's
// coordinate plus the run to the edge times the slope, the slope split into a
// truncated quotient and a remainder whose share is rounded on its own. That
// split is what fixes which pixel a crossing lands on.
//
// Taken in 16-bit integers this arithmetic has to give up with an overflow
// once a quotient could pass 16 bits, which already happens for the hour
// lines of ordinary walls, e.g. (100, 50) to (-20000, 20000). Here the same
// quotient, remainder and rounding are taken in 64-bit integers, which no
// 16-bit endpoint can overflow: such lines are clipped and drawn instead of
// stopping the run, and every line that fits the 16-bit arithmetic gets the
// very same pixels.
int crossing(std::int64_t along, std::int64_t run, std::int64_t rise, std::int64_t toEdge) {
    const std::int64_t q = rise / run;  // C++ truncates towards zero
    const std::int64_t r = rise - q * run;
    return static_cast<int>(along + q * toEdge + divideRoundingAway(r * toEdge, run));
}

// Moves p onto the first edge it lies beyond, in the order left, right, top, bottom.
PixelPoint moveOntoEdge(PixelPoint p, PixelPoint q) {
    const int code = outcode(p);
    if (code & (leftBit | rightBit)) {
        const int e = (code & leftBit) ? leftEdge : rightEdge;
        return {e, crossing(p.y, q.x - p.x, q.y - p.y, e - p.x)};
    }
    const int e = (code & topBit) ? topEdge : bottomEdge;
    return {crossing(p.x, q.y - p.y, q.x - p.x, e - p.y), e};
}

}  // namespace

int outcode(PixelPoint p) {
    int code = 0;
    if (p.x < leftEdge) code |= leftBit;
    if (p.x > rightEdge) code |= rightBit;
    if (p.y < topEdge) code |= topBit;
    if (p.y > bottomEdge) code |= bottomBit;
    return code;
}

std::optional<ClippedLine> clipLine(PixelPoint p, PixelPoint q) {
    // Each pass puts one endpoint on an edge it lay beyond, so a handful of
    // passes always settles the line; the bound only guards the loop.
    for (int pass = 0; pass < 32; ++pass) {
        const int codeP = outcode(p), codeQ = outcode(q);
        if (codeP == 0 && codeQ == 0) return ClippedLine{p, q};
        if (codeP & codeQ) return std::nullopt;
        if (codeP == 0) std::swap(p, q);
        p = moveOntoEdge(p, q);
    }
    return std::nullopt;
}

std::vector<PixelPoint> linePixels(PixelPoint a, PixelPoint b) {
    if (b.x < a.x) std::swap(a, b);
    const int dx = b.x - a.x;
    const int dy = b.y - a.y;
    const int s = dy < 0 ? -1 : 1;
    const int ady = std::abs(dy);
    std::vector<PixelPoint> pixels;
    if (dx == 0 && dy == 0) {
        pixels.push_back(a);
    } else if (ady < dx) {
        // A flat line steps to the next row once the ideal line is a quarter
        // pixel past the middle: the 3·dx term.
        for (int i = 0; i <= dx; ++i) pixels.push_back({a.x + i, a.y + s * ((4 * i * ady + 3 * dx) / (4 * dx))});
    } else {
        for (int j = 0; j <= ady; ++j) pixels.push_back({a.x + (4 * j * dx + 3 * ady) / (4 * ady), a.y + s * j});
    }
    return pixels;
}

}  // namespace meridiana
