#pragma once
// The picture in characters: 80x25 braille cells, each 2x4 dots, each dot a
// 2x2 block of pixels, lit when any of its pixels is not black.
#include <array>
#include <cstdint>
#include <string>

#include "core/pixel_grid.hpp"

namespace meridiana {

// The picture stands in for the text screen, cell for cell.
inline constexpr int brailleColumns = textColumns;
inline constexpr int brailleRows = textRows;

struct BrailleCell {
    char32_t glyph;      // U+2800 plus the dot bits
    std::uint8_t colour; // the colour most of its lit pixels have, ties to the higher; 0 when none lit
};

using BrailleScreen = std::array<BrailleCell, brailleColumns * brailleRows>;

BrailleScreen brailleCells(const PixelGrid& picture);
// The picture as 25 rows of 80 braille characters (no colour), each ended by "\n".
std::string pictureSnapshot(const PixelGrid& picture);

}  // namespace meridiana
