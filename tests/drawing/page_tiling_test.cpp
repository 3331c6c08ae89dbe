#include "drawing/page_tiling.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

namespace meridiana {
namespace {

WallArea centredArea(double width, double height) { return {-width / 2, height / 3, width / 2, height / 3 - height}; }

bool inside(const WallArea& a, WallPoint p) { return p.x > a.left && p.x < a.right && p.y > a.bottom && p.y < a.top; }

// Expected counts worked by hand: a frame of F cm with 1 cm overlap covers
// n·F − (n − 1) cm, so n = ⌈(L − 1) / (F − 1)⌉ once L exceeds F. The frames:
// A4 19 × 26.2 (portrait) and 27.7 × 17.5 (landscape), A3 27.7 × 38.5,
// Letter 19.59 × 24.44 (the sheet less 1 cm margins and the 1.5 cm footer).
TEST(PageTiling, CountsRowsAndColumns) {
    const struct {
        double width, height;
        PaperLayout layout;
        int columns, rows;
    } cases[] = {
        {19, 26.2, {Paper::A4, false}, 1, 1},          // fits exactly: one sheet
        {19, 26.2, {Paper::A4, true}, 1, 2},           // the same dial, sheet turned
        {27.7, 17.5, {Paper::A4, true}, 1, 1},
        {19.01, 10, {Paper::A4, false}, 2, 1},         // a tenth of a millimetre too wide
        {37, 20, {Paper::A4, false}, 2, 1},            // two sheets less their overlap, exactly
        {37.01, 20, {Paper::A4, false}, 3, 1},
        {100, 68.9, {Paper::A4, false}, 6, 3},         // the 10 cm gnomon's plate
        {100, 68.9, {Paper::A4, true}, 4, 5},
        {100, 68.9, {Paper::A3, false}, 4, 2},
        {37, 24.44, {Paper::Letter, false}, 2, 1},
        {200, 137.8, {Paper::A4, false}, 12, 6},       // a 20 cm gnomon
        {5, 5, {Paper::A3, true}, 1, 1},               // a tiny dial
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << " paper " << static_cast<int>(c.layout.paper)
                                        << (c.layout.landscape ? " landscape" : ""));
        const PageTiling t = tilePages(centredArea(c.width, c.height), c.layout);
        EXPECT_EQ(t.columns, c.columns);
        EXPECT_EQ(t.rows, c.rows);
        ASSERT_EQ(t.tiles.size(), static_cast<std::size_t>(c.columns * c.rows));
        const bool several = c.columns * c.rows > 1;
        EXPECT_EQ(t.map.has_value(), several);
        EXPECT_EQ(t.sheetCount(), c.columns * c.rows + (several ? 1 : 0));
    }
}

TEST(PageTiling, PaperSizesInCentimetres) {
    EXPECT_EQ(paperSize({Paper::A4, false}).width, 21.0);
    EXPECT_EQ(paperSize({Paper::A4, false}).height, 29.7);
    EXPECT_EQ(paperSize({Paper::A4, true}).width, 29.7);
    EXPECT_EQ(paperSize({Paper::A3, false}).height, 42.0);
    EXPECT_NEAR(paperSize({Paper::Letter, true}).width, 11 * 2.54, 1e-12);
    EXPECT_NEAR(paperSize({Paper::Letter, true}).height, 8.5 * 2.54, 1e-12);
}

TEST(PageTiling, TilesAreTrueScaleOverlapByACentimetreAndCoverTheArea) {
    const WallArea area = centredArea(100, 68.9);
    const PageTiling t = tilePages(area, {Paper::A4, false});
    const PaperRect& f = t.drawingFrame;
    EXPECT_DOUBLE_EQ(f.left, 1);
    EXPECT_DOUBLE_EQ(f.top, 1);
    EXPECT_DOUBLE_EQ(f.width, 19);
    EXPECT_DOUBLE_EQ(f.height, 26.2);
    for (std::size_t i = 0; i < t.tiles.size(); ++i) {
        const PageTile& tile = t.tiles[i];
        EXPECT_EQ(tile.row, static_cast<int>(i) / t.columns + 1);
        EXPECT_EQ(tile.column, static_cast<int>(i) % t.columns + 1);
        EXPECT_NEAR(tile.wall.width(), 19, 1e-9);
        EXPECT_NEAR(tile.wall.height(), 26.2, 1e-9);
        // A wall point at the tile's corner lands on the frame's corner, a
        // centimetre further on a centimetre further.
        const PaperPoint corner = t.tileView(tile).toPaper({tile.wall.left, tile.wall.top});
        const PaperPoint next = t.tileView(tile).toPaper({tile.wall.left + 1, tile.wall.top - 1});
        EXPECT_DOUBLE_EQ(corner.x, 1);
        EXPECT_DOUBLE_EQ(corner.y, 1);
        EXPECT_NEAR(next.x - corner.x, 1, 1e-12);
        EXPECT_NEAR(next.y - corner.y, 1, 1e-12);
        if (tile.column < t.columns) {
            EXPECT_NEAR(t.tiles[i + 1].wall.left, tile.wall.right - 1, 1e-9);
        }
        if (tile.row < t.rows) {
            EXPECT_NEAR(t.tiles[i + t.columns].wall.top, tile.wall.bottom + 1, 1e-9);
        }
    }
    // 6 × 19 − 5 = 109 cm cover the 100 cm, 4.5 cm spare on each side; 3 ×
    // 26.2 − 2 = 76.6 cm cover the 68.9, 3.85 cm above and below.
    EXPECT_NEAR(t.tiles.front().wall.left, area.left - 4.5, 1e-9);
    EXPECT_NEAR(t.tiles.back().wall.right, area.right + 4.5, 1e-9);
    EXPECT_NEAR(t.tiles.front().wall.top, area.top + 3.85, 1e-9);
    EXPECT_NEAR(t.tiles.back().wall.bottom, area.bottom - 3.85, 1e-9);
}

TEST(PageTiling, OneSheetIsCentredOnTheDial) {
    const WallArea area{-3, 4, 7, -2};  // 10 × 6 cm
    const PageTiling t = tilePages(area, {Paper::A4, false});
    ASSERT_EQ(t.tiles.size(), 1u);
    EXPECT_TRUE(t.tiles[0].alignmentMarks.empty());  // no neighbour to align with
    EXPECT_NEAR(t.tiles[0].wall.left, -3 - 4.5, 1e-9);
    EXPECT_NEAR(t.tiles[0].wall.top, 4 + 10.1, 1e-9);
}

// A cross is useful only if the neighbour that shares its strip prints it in
// the same place of the wall.
TEST(PageTiling, AlignmentCrossesAreSharedByTheNeighbours) {
    for (const WallArea& area : {centredArea(100, 68.9), centredArea(50, 20), centredArea(15, 60)}) {
        const PageTiling t = tilePages(area, {Paper::A4, false});
        for (const PageTile& tile : t.tiles) {
            const int neighbours = (tile.row > 1) + (tile.row < t.rows) + (tile.column > 1) + (tile.column < t.columns);
            EXPECT_GE(tile.alignmentMarks.size(), neighbours > 0 ? 2u : 0u);
            for (const WallPoint& mark : tile.alignmentMarks) {
                const double fromEdgeX = std::min(mark.x - tile.wall.left, tile.wall.right - mark.x);
                const double fromEdgeY = std::min(tile.wall.top - mark.y, mark.y - tile.wall.bottom);
                EXPECT_NEAR(fromEdgeX, 0.5, 1e-9);
                EXPECT_NEAR(fromEdgeY, 0.5, 1e-9);
                int sharing = 0;
                for (const PageTile& other : t.tiles) {
                    if (&other == &tile || !inside(other.wall, mark)) continue;
                    ++sharing;
                    bool same = false;
                    for (const WallPoint& m : other.alignmentMarks) same |= std::hypot(m.x - mark.x, m.y - mark.y) < 1e-9;
                    EXPECT_TRUE(same) << "tile " << other.row << "," << other.column << " lacks the cross at " << mark.x
                                      << "," << mark.y;
                }
                EXPECT_GE(sharing, 1);
            }
        }
    }
}

TEST(PageTiling, TheMapShowsEverySheetInsideItsFrame) {
    const PageTiling t = tilePages(centredArea(100, 68.9), {Paper::A4, false});
    ASSERT_TRUE(t.map);
    const AssemblyMap& m = *t.map;
    EXPECT_DOUBLE_EQ(m.frame.top, 1 + mapHeadingCm);
    // 109 × 76.6 cm into 19 × 24.2: the width limits, 19 / 109.
    EXPECT_NEAR(m.view.scale, 19.0 / 109, 1e-12);
    const PaperPoint topLeft = m.view.toPaper({m.covered.left, m.covered.top});
    const PaperPoint bottomRight = m.view.toPaper({m.covered.right, m.covered.bottom});
    EXPECT_NEAR(topLeft.x, m.frame.left, 1e-9);
    EXPECT_NEAR(bottomRight.x, m.frame.left + m.frame.width, 1e-9);
    EXPECT_NEAR(topLeft.y, m.frame.top, 1e-9);
    EXPECT_NEAR(bottomRight.y - topLeft.y, 76.6 * 19 / 109, 1e-9);
    // Turned, the 107.8 × 83.5 cm of 4 × 5 sheets go into 27.7 × 15.5: the
    // height limits, and the map is centred across.
    const AssemblyMap turned = *tilePages(centredArea(100, 68.9), {Paper::A4, true}).map;
    EXPECT_DOUBLE_EQ(turned.frame.height, 15.5);
    const PaperPoint a = turned.view.toPaper({turned.covered.left, turned.covered.top});
    const PaperPoint b = turned.view.toPaper({turned.covered.right, turned.covered.bottom});
    EXPECT_NEAR(b.y - a.y, 15.5, 1e-9);
    EXPECT_NEAR(a.x - turned.frame.left, turned.frame.left + turned.frame.width - b.x, 1e-9);
}

TEST(PageTiling, RefusesADialOfThousandsOfSheets) {
    EXPECT_NO_THROW(tilePages(centredArea(1000, 689), {Paper::A4, false}));  // 56 × 28 sheets
    EXPECT_THROW(tilePages(centredArea(2000, 1378), {Paper::A4, false}), std::runtime_error);
    EXPECT_THROW(tilePages(centredArea(1e300, 1e300), {Paper::A4, false}), std::runtime_error);
}

}  // namespace
}  // namespace meridiana
