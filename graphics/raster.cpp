#include "graphics/raster.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/fault.hpp"
#include "core/rounding.hpp"
#include "graphics/clipping.hpp"
#include "graphics/font8x8.hpp"

namespace meridiana {

namespace {

constexpr int cellSize = glyphSize;

// The low 16 bits of a coordinate, as the screen's 16-bit registers hold it.
int low16(std::int64_t value) { return static_cast<std::int16_t>(static_cast<std::uint16_t>(value & 0xFFFF)); }

// The radius as a whole number of pixels: a set sign bit is refused, and so is
// a radius beyond what the screen's 16-bit arithmetic takes.
int circleRadius(float radius) {
    if (std::signbit(radius)) raiseFault(illegalFunctionCall);
    if (std::isnan(radius)) raiseFault(overflowError);
    const long double r = roundHalfEven(radius);
    if (r > 32767) raiseFault(overflowError);
    return static_cast<int>(r);
}

// A circle's vertical offset for a horizontal one: scaled by 213/256 so that
// circles look round on the display's tall pixels, halves rounded up.
int aspect(int v) { return (213 * v + 128) / 256; }

}  // namespace

int toPixelCoordinate(float value) { return low16(toInt32(value)); }

void Raster::setGraphicsMode() {
    if (shown_) return;
    pixels_.fill(0);
    shown_ = true;
    textRow_ = 1;
    textColumn_ = 1;
}

void Raster::setTextMode() {
    pixels_.fill(0);
    shown_ = false;
    textRow_ = 1;
    textColumn_ = 1;
}

void Raster::requireShown() const {
    if (!shown_) raiseFault(illegalFunctionCall);
}

void Raster::setPixel(int x, int y, int colour) {
    if (x < 0 || x >= pictureWidth || y < 0 || y >= pictureHeight) return;
    pixels_[y * pictureWidth + x] = static_cast<std::uint8_t>(colour & 3);
}

void Raster::line(int x1, int y1, int x2, int y2, int colour) {
    const auto clipped = clipLine({x1, y1}, {x2, y2});
    if (!clipped) return;
    for (PixelPoint p : linePixels(clipped->first, clipped->second)) setPixel(p.x, p.y, colour);
}

void Raster::drawLine(float x1, float y1, float x2, float y2, int colour, bool asBox) {
    requireShown();
    const int px1 = toPixelCoordinate(x1), py1 = toPixelCoordinate(y1);
    const int px2 = toPixelCoordinate(x2), py2 = toPixelCoordinate(y2);
    drawLine(px1, py1, px2, py2, colour, asBox);
}

void Raster::drawLine(int x1, int y1, int x2, int y2, int colour, bool asBox) {
    requireShown();
    x1 = low16(x1), y1 = low16(y1), x2 = low16(x2), y2 = low16(y2);
    if (!asBox) {
        line(x1, y1, x2, y2, colour);
        return;
    }
    // Each edge is a line of its own, clipped on its own.
    line(x1, y1, x2, y1, colour);
    line(x1, y2, x2, y2, colour);
    line(x1, y1, x1, y2, colour);
    line(x2, y1, x2, y2, colour);
}

void Raster::plotPoint(float x, float y, int colour) {
    requireShown();
    const int px = toPixelCoordinate(x), py = toPixelCoordinate(y);
    setPixel(px, py, colour);
}

void Raster::drawCircle(float cx, float cy, float radius, int colour) {
    requireShown();
    const int x = toPixelCoordinate(cx), y = toPixelCoordinate(cy);
    const int r = circleRadius(radius);
    // The midpoint method over one eighth, mirrored eight ways. The centre
    // itself is never among the pixels unless the radius is 0. Offsets are
    // added in plain integers: a pixel that lands off the screen is skipped.
    int a = 0, b = r, d = 1 - r;
    for (;;) {
        for (int sx : {-1, 1}) {
            for (int sy : {-1, 1}) {
                setPixel(x + sx * b, y + sy * aspect(a), colour);
                setPixel(x + sx * a, y + sy * aspect(b), colour);
            }
        }
        if (a >= b) break;
        if (d >= 0) {
            d += 2 - 2 * b;
            --b;
        }
        d += 2 * a + 3;
        ++a;
    }
}

void Raster::writeChar(std::uint8_t ch) {
    // The whole cell is rewritten: glyph pixels in colour 3, the rest 0.
    const GlyphRows& rows = glyph(ch);
    const int left = (textColumn_ - 1) * cellSize, top = (textRow_ - 1) * cellSize;
    for (int row = 0; row < cellSize; ++row) {
        for (int column = 0; column < cellSize; ++column) {
            const bool lit = rows[row] & (0x80 >> column);
            pixels_[(top + row) * pictureWidth + left + column] = lit ? glyphColour : 0;
        }
    }
    // Like the display's teletype output, the cursor wraps at once after the
    // last column.
    if (++textColumn_ > textColumns) {
        textColumn_ = 1;
        lineFeed();
    }
}

void Raster::lineBreak() {
    textColumn_ = 1;
    lineFeed();
}

void Raster::lineFeed() {
    if (++textRow_ <= textRows) return;
    textRow_ = textRows;
    // Past the last row the whole picture moves up one row of cells.
    std::copy(pixels_.begin() + cellSize * pictureWidth, pixels_.end(), pixels_.begin());
    std::fill(pixels_.end() - cellSize * pictureWidth, pixels_.end(), 0);
}

}  // namespace meridiana
