/*
 * Writes characters into the graphics picture and reads their pixels back against the font's bit
 * rows. Each character fills an 8 × 8 cell at a text cursor that counts rows and columns from 1,
 * in a screen of 25 rows by 40 columns. The cursor moves on with each character, wraps at the
 * row's end and scrolls the picture at the bottom.
 */
#include <gtest/gtest.h>

#include <set>

#include "graphics/font8x8.hpp"
#include "graphics/raster.hpp"

namespace meridiana {
namespace {

// The cell's pixels as the font draws them: colour 3 where a bit is set.
bool cellShows(const Raster& raster, int row, int column, std::uint8_t ch) {
    // The highest bit is the leftmost pixel. Clear bits must read 0, so leftovers of an earlier
    // drawing fail the check too.
    const GlyphRows& rows = glyph(ch);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            const int want = (rows[y] & (0x80 >> x)) ? 3 : 0;
            if (raster.pixel((column - 1) * 8 + x, (row - 1) * 8 + y) != want) return false;
        }
    }
    return true;
}

TEST(Font, EveryPrintableCharacterHasItsOwnGlyph) {
    std::set<GlyphRows> seen;
    for (int ch = 33; ch <= 126; ++ch) {
        const GlyphRows& rows = glyph(static_cast<std::uint8_t>(ch));
        EXPECT_NE(rows, GlyphRows{}) << char(ch);
        // The insertion reports false when an equal glyph is already in the set.
        EXPECT_TRUE(seen.insert(rows).second) << "same glyph twice: " << char(ch);
    }
    EXPECT_EQ(glyph(' '), GlyphRows{});
    EXPECT_EQ(glyph(200), GlyphRows{});
}

TEST(GraphicsText, CharactersRewriteTheirWholeCellAndWrapAfterColumnForty) {
    Raster raster;
    raster.setGraphicsMode();
    raster.drawLine(0, 0, 319, 199, 1, true);  // the frame runs through cell (1, 1)
    raster.writeChar('A');
    EXPECT_TRUE(cellShows(raster, 1, 1, 'A'));
    EXPECT_EQ(raster.pixel(0, 0), 0);
    EXPECT_EQ(raster.textColumn(), 2);

    // 39 more characters fill columns 2 to 40, and the cursor wraps at once, without waiting for
    // the next one.
    for (int i = 0; i < 39; ++i) raster.writeChar('x');
    EXPECT_EQ(raster.textRow(), 2);
    EXPECT_EQ(raster.textColumn(), 1);
    raster.writeChar('b');
    EXPECT_TRUE(cellShows(raster, 2, 1, 'b'));
}

TEST(GraphicsText, LineBreakPastTheLastRowScrollsThePictureUpOneCell) {
    Raster raster;
    raster.setGraphicsMode();
    raster.writeChar('Q');
    raster.lineBreak();
    raster.writeChar('K');
    // From row 2, 23 breaks reach row 25 without scrolling.
    for (int i = 0; i < 23; ++i) raster.lineBreak();
    EXPECT_EQ(raster.textRow(), 25);
    raster.plotPoint(5, 199, 2);
    raster.lineBreak();  // the 25th row scrolls: 'Q' leaves, 'K' moves to row 1
    EXPECT_EQ(raster.textRow(), 25);
    EXPECT_EQ(raster.textColumn(), 1);
    EXPECT_TRUE(cellShows(raster, 1, 1, 'K'));
    // Plotted points scroll with the text: 199 − 8 = 191, and the freed bottom rows are blank.
    EXPECT_EQ(raster.pixel(5, 191), 2);
    EXPECT_EQ(raster.pixel(5, 199), 0);
}

}  // namespace
}  // namespace meridiana
