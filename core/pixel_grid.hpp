#pragma once
// The graphics screen's picture, as the layers above share it: the raster
// draws it, the console reports over it, the hosts show it.
#include <array>
#include <cstdint>

#include "core/screen_sizes.hpp"

namespace meridiana {

// Colour numbers 0..3, row by row from the top, x growing to the right.
using PixelGrid = std::array<std::uint8_t, pictureWidth * pictureHeight>;

// The graphics screen as the console sees it: a picture to show and a text
// cursor of its own, at which an error report is written over the picture.
class GraphicsSurface {
public:
    virtual const PixelGrid& pixels() const = 0;
    virtual void writeChar(std::uint8_t ch) = 0;
    virtual void lineBreak() = 0;  // carriage return and line feed

protected:
    ~GraphicsSurface() = default;
};

}  // namespace meridiana
