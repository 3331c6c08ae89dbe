#pragma once
// The 320x200 four-colour graphics screen as a model.
#include <cstdint>

#include "core/pixel_grid.hpp"
#include "graphics/font8x8.hpp"

namespace meridiana {

// The conversion of a coordinate given as a single: rounded to nearest, ties
// to even; beyond the signed 32-bit range an overflow fault; otherwise the low
// 16 bits taken as the signed pixel coordinate.
int toPixelCoordinate(float value);

class Raster final : public GraphicsSurface {
public:
    // Text over the picture goes in the font's 8x8 cells: 40 across, 25 down.
    static constexpr int textColumns = pictureWidth / glyphSize;
    static constexpr int textRows = pictureHeight / glyphSize;

    // Every pixel 0, text cursor home. Nothing when already shown.
    void setGraphicsMode();
    // The picture is discarded.
    void setTextMode();
    bool shown() const { return shown_; }

    // Coordinates as singles are rounded to nearest, ties to even; integers
    // are used as they are (as 16-bit pixel coordinates). Drawing while the
    // text screen is shown is an illegal function call.
    void drawLine(float x1, float y1, float x2, float y2, int colour, bool asBox);
    void drawLine(int x1, int y1, int x2, int y2, int colour, bool asBox);
    void plotPoint(float x, float y, int colour);
    void drawCircle(float cx, float cy, float radius, int colour);

    std::uint8_t pixel(int x, int y) const { return pixels_[y * pictureWidth + x]; }

    // GraphicsSurface: the picture, and text in colour 3 on a 40x25 grid of 8x8 cells.
    const PixelGrid& pixels() const override { return pixels_; }
    void writeChar(std::uint8_t ch) override;
    void lineBreak() override;
    int textRow() const { return textRow_; }
    int textColumn() const { return textColumn_; }

private:
    void requireShown() const;
    void setPixel(int x, int y, int colour);
    void line(int x1, int y1, int x2, int y2, int colour);
    void lineFeed();

    PixelGrid pixels_{};
    bool shown_ = false;
    int textRow_ = 1;
    int textColumn_ = 1;
};

}  // namespace meridiana
