// An error stop during the plot writes its report over the picture.
#include <gtest/gtest.h>

#include "graphics/braille.hpp"
#include "graphics/font8x8.hpp"
#include "support/scripted_run.hpp"

namespace meridiana {
namespace {

using testing::runWith;
using testing::ScriptedHost;

// Whether the 8x8 cell at text row and column (1-based) shows exactly the glyph of ch.
bool cellShows(const PixelGrid& picture, int row, int column, char ch) {
    const GlyphRows& rows = glyph(static_cast<std::uint8_t>(ch));
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            const int px = (column - 1) * 8 + x, py = (row - 1) * 8 + y;
            const std::uint8_t expected = (rows[y] & (0x80 >> x)) ? 3 : 0;
            if (picture[py * pictureWidth + px] != expected) return false;
        }
    }
    return true;
}

TEST(PlotStop, TheReportStandsOverThePictureOnItsOwnTextGrid) {
    // On the equator the radial point lies on the foot: the first hour line divides by zero.
    auto r = runWith("0\n12\n60\n10\n1\ns");
    EXPECT_EQ(r.status, 1);
    ASSERT_TRUE(r.host.finalPicture.has_value());
    const PixelGrid& picture = *r.host.finalPicture;
    const std::string report = "Divisione per zero nel modulo KESTRAN8 all'indirizzo 0150:0841";
    // A line break first, then 40 characters a row.
    for (std::size_t i = 0; i < report.size(); ++i) {
        const int row = 2 + static_cast<int>(i) / 40, column = 1 + static_cast<int>(i) % 40;
        EXPECT_TRUE(cellShows(picture, row, column, report[i])) << "character " << i;
    }
    // The frame is still there below the report.
    EXPECT_EQ(picture[199 * pictureWidth + 100], 1);
}

TEST(PlotStop, WallAzimuthZeroStopsRightAfterTheFrame) {
    ScriptedHost host;
    host.console = true;
    host.type("45\n12\n0\n10\n1\ns");
    EXPECT_EQ(runMeridiana(host), 1);
    ASSERT_TRUE(host.finalPicture.has_value());
    const std::string lines[] = {"Divisione per zero nel modulo KESTRAN8 a", "ll'indirizzo 0124:0001", "",
                                 "Premere un tasto per tornare al sistema"};
    for (int i = 0; i < 4; ++i) {
        for (std::size_t c = 0; c < lines[i].size(); ++c) {
            EXPECT_TRUE(cellShows(*host.finalPicture, 2 + i, 1 + static_cast<int>(c), lines[i][c]));
        }
    }
    // The pause was made on the picture.
    EXPECT_TRUE(host.shownPictures.back().has_value());
}

}  // namespace
}  // namespace meridiana
