#include "graphics/braille.hpp"

#include <array>

#include "core/cp437.hpp"
#include "graphics/font8x8.hpp"

namespace meridiana {

namespace {

// The dot bits of a cell, by dot row (0..3, top down) and dot column (0 left, 1 right).
constexpr std::uint8_t dotBits[4][2] = {{0x01, 0x08}, {0x02, 0x10}, {0x04, 0x20}, {0x40, 0x80}};

// The first pixel row of dot row d when the picture's 200 rows are shared
// out among dotRows rows of dots, each pixel row to the dot row that holds
// its middle: 2 pixels each for 100, 2 or 3 for 96. The smallest y with
// (y + 1/2) * dotRows / 200 >= d.
int firstPixelRow(int d, int dotRows) { return (2 * d * pictureHeight + dotRows - 1) / (2 * dotRows); }

// dotPixels: the width of the pixels each dot stands for; cellRows: the
// braille rows the picture's height is shared out among.
BrailleCell cellAt(const PixelGrid& picture, int cellRow, int cellColumn, int dotPixels, int cellRows) {
    std::uint8_t dots = 0;
    std::array<int, 4> colourCount{};
    for (int dotRow = 0; dotRow < 4; ++dotRow) {
        for (int dotColumn = 0; dotColumn < 2; ++dotColumn) {
            const int x0 = (cellColumn * 2 + dotColumn) * dotPixels, d = cellRow * 4 + dotRow;
            const int y0 = firstPixelRow(d, 4 * cellRows), y1 = firstPixelRow(d + 1, 4 * cellRows);
            for (int y = y0; y < y1; ++y) {
                for (int x = x0; x < x0 + dotPixels; ++x) {
                    const std::uint8_t colour = picture[y * pictureWidth + x] & 3;
                    if (colour == 0) continue;
                    dots |= dotBits[dotRow][dotColumn];
                    ++colourCount[colour];
                }
            }
        }
    }
    // Ties go to the higher colour number: the brighter colours of the plot
    // are the ones its few-pixel marks are drawn in.
    std::uint8_t colour = 0;
    for (std::uint8_t c = 1; c < 4; ++c) {
        if (colourCount[c] > 0 && colourCount[c] >= colourCount[colour]) colour = c;
    }
    return {static_cast<char32_t>(0x2800 + dots), colour};
}

// The character whose glyph, in the report's colour on black, fills the 8x8
// cell exactly; 0 when the cell holds anything else (or a blank).
char32_t reportCharacterAt(const PixelGrid& picture, int textRow, int textColumn) {
    const int left = textColumn * glyphSize, top = textRow * glyphSize;
    GlyphRows rows{};
    for (int y = 0; y < glyphSize; ++y) {
        for (int x = 0; x < glyphSize; ++x) {
            const std::uint8_t colour = picture[(top + y) * pictureWidth + left + x];
            if (colour == glyphColour) {
                rows[y] |= static_cast<std::uint8_t>(0x80 >> x);
            } else if (colour != 0) {
                return 0;
            }
        }
    }
    if (rows == GlyphRows{}) return 0;
    for (std::uint8_t c = 33; c < 127; ++c) {
        if (glyph(c) == rows) return c;
    }
    return 0;
}

}  // namespace

BrailleScreen brailleCells(const PixelGrid& picture) {
    BrailleScreen cells{};
    for (int row = 0; row < brailleRows; ++row) {
        for (int column = 0; column < brailleColumns; ++column) {
            cells[row * brailleColumns + column] = cellAt(picture, row, column, 2, brailleRows);
        }
    }
    return cells;
}

BrailleView terminalBraille(const PixelGrid& picture, int dotPixels, int rows) {
    BrailleView view;
    view.columns = pictureWidth / (2 * dotPixels);
    view.rows = rows > 0 ? rows : pictureHeight / (4 * dotPixels);
    view.cells.reserve(static_cast<std::size_t>(view.columns) * view.rows);
    for (int row = 0; row < view.rows; ++row) {
        for (int column = 0; column < view.columns; ++column) {
            view.cells.push_back(cellAt(picture, row, column, dotPixels, view.rows));
        }
    }
    if (dotPixels != 2) return view;
    // Each 8x8 glyph covers two cells here, too few dots to read it by. A
    // glyph stands in the row that holds its middle pixel row, where its
    // dots would be; with fewer than 25 rows two rows of text share one
    // there (text rows 13 and 14 both land in row 13), and the lower one is shown.
    for (int textRow = 0; textRow < pictureHeight / glyphSize; ++textRow) {
        const int row = (textRow * glyphSize + glyphSize / 2) * view.rows / pictureHeight;
        for (int textColumn = 0; textColumn < pictureWidth / glyphSize; ++textColumn) {
            const char32_t c = reportCharacterAt(picture, textRow, textColumn);
            if (c == 0) continue;
            BrailleCell* first = &view.cells[static_cast<std::size_t>(row) * view.columns + 2 * textColumn];
            first[0] = {c, glyphColour};
            first[1] = {U' ', 0};
        }
    }
    return view;
}

std::string pictureSnapshot(const PixelGrid& picture) {
    const BrailleScreen cells = brailleCells(picture);
    std::string out;
    out.reserve(brailleRows * (brailleColumns * 3 + 1));
    for (int row = 0; row < brailleRows; ++row) {
        for (int column = 0; column < brailleColumns; ++column) appendUtf8(out, cells[row * brailleColumns + column].glyph);
        out += '\n';
    }
    return out;
}

}  // namespace meridiana
