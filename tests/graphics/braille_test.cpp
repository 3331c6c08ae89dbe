#include "graphics/braille.hpp"

#include <gtest/gtest.h>

#include "graphics/font8x8.hpp"
#include "graphics/raster.hpp"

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

TEST(Braille, ADotForEachPixelInTheLargeWindow) {
    PixelGrid picture{};
    set(picture, 0, 0, 1);      // cell (0, 0), dot 1
    set(picture, 1, 0, 2);      // cell (0, 0), dot 4
    set(picture, 0, 3, 2);      // cell (0, 0), dot 7
    set(picture, 319, 199, 3);  // the last cell, dot 8
    set(picture, 2, 4, 1);      // cell (1, 1), dot 1
    const BrailleView view = terminalBraille(picture, 1);
    ASSERT_EQ(view.columns, 160);
    ASSERT_EQ(view.rows, 50);
    ASSERT_EQ(view.cells.size(), 160u * 50u);
    EXPECT_EQ(view.cells[0].glyph, U'\u2849');
    EXPECT_EQ(view.cells[0].colour, 2);  // two pixels of colour 2 against one of 1
    EXPECT_EQ(view.cells[160 + 1].glyph, U'\u2801');
    EXPECT_EQ(view.cells[160 * 50 - 1].glyph, U'\u2880');
    EXPECT_EQ(view.cells[1].glyph, U'\u2800');
}

TEST(Braille, AReportOverThePictureReadsAsTextAtTwoPixelsADot) {
    Raster raster;
    raster.setGraphicsMode();
    raster.drawLine(0, 0, 319, 199, 1, true);
    raster.writeChar('O');
    raster.writeChar('k');
    raster.writeChar(' ');
    raster.writeChar(':');
    const BrailleView view = terminalBraille(raster.pixels(), 2);
    ASSERT_EQ(view.columns, 80);
    ASSERT_EQ(view.rows, 25);
    const char32_t row[] = {U'O', U' ', U'k', U' ', U'\u2800', U'\u2800', U':', U' '};
    for (int column = 0; column < 8; ++column) EXPECT_EQ(view.cells[column].glyph, row[column]) << column;
    EXPECT_EQ(view.cells[0].colour, 3);
    // Beyond the report, and everywhere in the scripted run's picture, the dots.
    const BrailleScreen dots = brailleCells(raster.pixels());
    for (int column = 8; column < 80; ++column) EXPECT_EQ(view.cells[column].glyph, dots[column].glyph) << column;
    // At a dot a pixel the glyphs are exact and stay dots: the O's top left
    // 2x4 pixels, in Unicode's dot numbering.
    const BrailleView fine = terminalBraille(raster.pixels(), 1);
    constexpr int unicodeDot[4][2] = {{0x01, 0x08}, {0x02, 0x10}, {0x04, 0x20}, {0x40, 0x80}};
    int bits = 0;
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 2; ++x) {
            if (glyph('O')[y] & (0x80 >> x)) bits |= unicodeDot[y][x];
        }
    }
    EXPECT_EQ(fine.cells[0].glyph, static_cast<char32_t>(0x2800 + bits));
}

// In 24 rows the picture's 200 rows are shared out among 96 rows of dots,
// 200/96 pixels each: pixel row y lights the dot row that holds its middle,
// floor((y + 0.5) * 96 / 200).
TEST(Braille, TwentyFourRowsHoldTheWholePicture) {
    const struct {
        int y;
        int cellRow;
        char32_t glyph;  // of the cell in column 0, for a pixel at x = 0
    } cases[] = {
        {0, 0, U'\u2801'},     // 0.24: dot row 0, dot 1
        {1, 0, U'\u2801'},     // 0.72: dot row 0
        {2, 0, U'\u2802'},     // 1.2: dot row 1, dot 2
        {4, 0, U'\u2804'},     // 2.16: dot row 2, dot 3
        {97, 11, U'\u2804'},   // 46.8: cell row 11, its dot row 2, dot 3
        {98, 11, U'\u2840'},   // 47.28: cell row 11, its dot row 3, dot 7
        {100, 12, U'\u2801'},  // 48.24: cell row 12, its dot row 0
        {199, 23, U'\u2840'},  // 95.76: the last dot row, dot 7
    };
    for (const auto& c : cases) {
        PixelGrid picture{};
        set(picture, 0, c.y, 1);
        const BrailleView view = terminalBraille(picture, 2, 24);
        ASSERT_EQ(view.rows, 24);
        ASSERT_EQ(view.columns, 80);
        for (int row = 0; row < 24; ++row) {
            EXPECT_EQ(view.cells[static_cast<std::size_t>(row) * 80].glyph, row == c.cellRow ? c.glyph : U'\u2800')
                << "pixel row " << c.y << ", cell row " << row;
        }
    }
}

TEST(Braille, AReportInTwentyFourRowsStandsWhereItsDotsWouldBe) {
    Raster raster;
    raster.setGraphicsMode();
    // Text rows 1, 13 and 25 of the picture (pixel rows 0, 96 and 192):
    // their middles (4, 100, 196) lie in cell rows 0, 12 and 23.
    for (int line = 0; line < 24; ++line) {
        if (line == 12) raster.writeChar('M');
        raster.lineBreak();
    }
    raster.writeChar('Z');
    const BrailleView view = terminalBraille(raster.pixels(), 2, 24);
    EXPECT_EQ(view.cells[12 * 80].glyph, U'M');
    EXPECT_EQ(view.cells[23 * 80].glyph, U'Z');
    EXPECT_EQ(view.cells[0].glyph, U'\u2800');
}

}  // namespace
}  // namespace meridiana
