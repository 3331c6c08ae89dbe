#include "graphics/braille.hpp"

#include <gtest/gtest.h>

namespace meridiana {
namespace {

void set(PixelGrid& picture, int x, int y, std::uint8_t colour) { picture[y * pictureWidth + x] = colour; }

TEST(Braille, DotsAndColoursOfASmallPicture) {
    PixelGrid picture{};
    // Cell (0, 0): dot 1 by its top-left pixel, dot 8 by its bottom-right
    // one; two pixels of colour 1 against one of colour 3.
    set(picture, 0, 0, 1);
    set(picture, 1, 1, 1);
    set(picture, 3, 7, 3);
    // Cell (0, 1): dot 4 and dot 7, one pixel of colour 1 and one of colour 2: the tie goes to 2.
    set(picture, 6, 1, 1);
    set(picture, 4, 6, 2);
    // Cell (24, 79), the last: dots 2, 3, 5, 6 from one pixel each.
    set(picture, 316, 194, 3);
    set(picture, 317, 197, 3);
    set(picture, 318, 195, 3);
    set(picture, 319, 196, 3);

    const BrailleScreen cells = brailleCells(picture);
    EXPECT_EQ(cells[0].glyph, U'\u2881');
    EXPECT_EQ(cells[0].colour, 1);
    EXPECT_EQ(cells[1].glyph, U'\u2848');
    EXPECT_EQ(cells[1].colour, 2);
    EXPECT_EQ(cells[2].glyph, U'\u2800');
    EXPECT_EQ(cells[2].colour, 0);
    EXPECT_EQ(cells[24 * 80 + 79].glyph, U'\u2836');
    EXPECT_EQ(cells[24 * 80 + 79].colour, 3);
}

TEST(Braille, SnapshotIsTwentyFiveFullRows) {
    PixelGrid picture{};
    set(picture, 0, 0, 2);
    const std::string snapshot = pictureSnapshot(picture);
    const std::string blank = "\u2800";
    std::string firstRow = "\u2801";
    std::string otherRow;
    for (int i = 1; i < 80; ++i) firstRow += blank;
    for (int i = 0; i < 80; ++i) otherRow += blank;
    std::string expected = firstRow + "\n";
    for (int r = 1; r < 25; ++r) expected += otherRow + "\n";
    EXPECT_EQ(snapshot, expected);
}

}  // namespace
}  // namespace meridiana
