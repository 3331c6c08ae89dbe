#include "graphics/braille.hpp"

#include <array>

#include "core/cp437.hpp"

namespace meridiana {

namespace {

// The dot bits of a cell, by dot row (0..3, top down) and dot column (0 left, 1 right).
constexpr std::uint8_t dotBits[4][2] = {{0x01, 0x08}, {0x02, 0x10}, {0x04, 0x20}, {0x40, 0x80}};

BrailleCell cellAt(const PixelGrid& picture, int cellRow, int cellColumn) {
    std::uint8_t dots = 0;
    std::array<int, 4> colourCount{};
    for (int dotRow = 0; dotRow < 4; ++dotRow) {
        for (int dotColumn = 0; dotColumn < 2; ++dotColumn) {
            const int x0 = cellColumn * 4 + dotColumn * 2, y0 = cellRow * 8 + dotRow * 2;
            for (int y = y0; y < y0 + 2; ++y) {
                for (int x = x0; x < x0 + 2; ++x) {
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

}  // namespace

BrailleScreen brailleCells(const PixelGrid& picture) {
    BrailleScreen cells{};
    for (int row = 0; row < brailleRows; ++row) {
        for (int column = 0; column < brailleColumns; ++column) {
            cells[row * brailleColumns + column] = cellAt(picture, row, column);
        }
    }
    return cells;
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
