#pragma once
// The 8x8 character cells of text written on the graphics screen.
#include <array>
#include <cstdint>

namespace meridiana {

// A glyph's cell is glyphSize pixels square.
inline constexpr int glyphSize = 8;
// Text over the picture is white (colour 3) on black.
inline constexpr std::uint8_t glyphColour = 3;
// Eight rows from the top; in each row bit 0x80 is the leftmost pixel.
using GlyphRows = std::array<std::uint8_t, glyphSize>;

// The glyph of a 7-bit printable character (32 to 126); any other code is a blank cell.
const GlyphRows& glyph(std::uint8_t ch);

}  // namespace meridiana
