#pragma once
// The picture in characters: 80x25 braille cells, each 2x4 dots, each dot a
// 2x2 block of pixels, lit when any of its pixels is not black.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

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

// The picture as a terminal shows it in braille: with dotPixels 2, 80x25
// cells as brailleCells makes them, except that a character of an error
// report written over the picture (an 8x8 cell holding exactly its glyph)
// stands as the character itself in the first of the two cells its glyph
// covers, the second blank: two cells of dots are too few to read it by.
// With dotPixels 1, 160x50 cells, a dot for each pixel: exact, the report's
// glyphs included.
// rows, when given, is the braille rows the picture's height is shared out
// among (24 for a terminal of 24 rows: each dot then stands for 2 pixels
// across and 2 or 3 down); 0 keeps 25 (or 50).
struct BrailleView {
    int columns = 0;
    int rows = 0;
    std::vector<BrailleCell> cells;  // row by row
};
inline constexpr int fineBrailleColumns = 2 * brailleColumns;
inline constexpr int fineBrailleRows = 2 * brailleRows;
BrailleView terminalBraille(const PixelGrid& picture, int dotPixels, int rows = 0);
// The picture as 25 rows of 80 braille characters (no colour), each ended by "\n".
std::string pictureSnapshot(const PixelGrid& picture);

}  // namespace meridiana
