// The shadow board as a model: one sheet on every paper, the nail at the
// origin on its plumb line, the millimetre grid beside and below it with a
// heavier line every 10 mm, the nail's length in the steps and both bars
// (or none, where the sheet's margins carry them).
#include "drawing/shadow_board.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "drawing/page_tiling.hpp"
#include "drawing/template_style.hpp"
#include "format/text_width.hpp"

namespace meridiana {
namespace {

TEST(ShadowBoard, OneSheetOnEveryPaper) {
    for (Paper paper : {Paper::A4, Paper::A3, Paper::Letter}) {
        for (bool landscape : {false, true}) {
            const PaperLayout layout{paper, landscape};
            const Drawing d = shadowBoard(50, layout, BoardBars::OnBoard);
            const PageTiling tiling = tilePages(d.extent(), layout);
            EXPECT_EQ(tiling.sheetCount(), 1) << static_cast<int>(paper) << landscape;
            const Drawing printed = shadowBoard(50, layout, BoardBars::InSheetMargins);
            EXPECT_EQ(tilePages(printed.extent(), layout).sheetCount(), 1) << static_cast<int>(paper) << landscape;
            const BoardGrid g = boardGridFor(layout, BoardBars::OnBoard);
            EXPECT_GE(g.halfWidthCm, 8);
            EXPECT_GE(g.depthCm, 6);
            for (const Polyline& line : d.lines) {
                for (const WallPoint& p : line.points) {
                    EXPECT_TRUE(p.x >= d.area.left && p.x <= d.area.right && p.y >= d.area.bottom && p.y <= d.area.top);
                }
            }
            // The upright bar crosses no line of the steps, by the text-width
            // estimate, nor (its ticks 4 mm to the left at most) the figures beside
            // the grid.
            const WallPoint bar = *d.uprightScaleBarTop;
            EXPECT_GE(bar.y - uprightScaleBarCm, d.area.bottom);
            EXPECT_GT(bar.x - 0.4, g.halfWidthCm + 0.45 + 0.25);
            const TitleBlock& t = d.title;
            for (std::size_t i = 0; i < t.lines.size(); ++i) {
                const double top = t.topLeft.y - static_cast<double>(i) * t.lineHeightCm;
                const double width = textWidth(t.lines[i], style::titleTextShare * t.lineHeightCm, runningTextCharacterShare);
                if (top > bar.y - uprightScaleBarCm) {
                    EXPECT_LT(t.topLeft.x + width, bar.x - 0.4) << t.lines[i];
                }
            }
        }
    }
}

TEST(ShadowBoard, GridBesideAndBelowTheNail) {
    const Drawing d = shadowBoard(50, {}, BoardBars::OnBoard);
    const BoardGrid g = boardGridFor({}, BoardBars::OnBoard);
    std::set<long> upright[2], across[2];  // [minor, major], in tenths of a millimetre
    for (const Polyline& line : d.lines) {
        if (line.kind != LineKind::BoardGrid && line.kind != LineKind::BoardGridMajor) continue;
        const bool major = line.kind == LineKind::BoardGridMajor;
        ASSERT_EQ(line.points.size(), 2u);
        const WallPoint a = line.points[0], b = line.points[1];
        if (a.x == b.x) {
            upright[major].insert(std::lround(a.x * 100));
            EXPECT_EQ(std::max(a.y, b.y), 0);  // nothing above the nail
            EXPECT_EQ(std::min(a.y, b.y), -g.depthCm);
        } else {
            ASSERT_EQ(a.y, b.y);
            across[major].insert(std::lround(a.y * 100));
            EXPECT_EQ(std::min(a.x, b.x), -g.halfWidthCm);
            EXPECT_EQ(std::max(a.x, b.x), g.halfWidthCm);
        }
    }
    // Every millimetre once, the tenth ones heavier.
    EXPECT_EQ(upright[0].size() + upright[1].size(), static_cast<std::size_t>(20 * g.halfWidthCm + 1));
    EXPECT_EQ(across[0].size() + across[1].size(), static_cast<std::size_t>(10 * g.depthCm + 1));
    for (long x : upright[1]) EXPECT_EQ(x % 100, 0) << x;
    for (long x : upright[0]) EXPECT_NE(x % 100, 0) << x;
    EXPECT_EQ(upright[1].size(), static_cast<std::size_t>(2 * g.halfWidthCm + 1));
    EXPECT_EQ(across[1].size(), static_cast<std::size_t>(g.depthCm + 1));
}

TEST(ShadowBoard, NailPlumbLineAndBars) {
    const Drawing d = shadowBoard(37.5f, {}, BoardBars::OnBoard);
    int nails = 0, rings = 0;
    for (const Mark& m : d.marks) {
        if (m.kind == MarkKind::Nail) {
            ++nails;
            EXPECT_EQ(m.at.x, 0);
            EXPECT_EQ(m.at.y, 0);
        }
        if (m.kind == MarkKind::ThreadMark) {
            ++rings;
            EXPECT_EQ(m.at.x, 0);  // on the plumb line
        }
    }
    EXPECT_EQ(nails, 1);
    EXPECT_EQ(rings, 2);
    bool plumb = false;
    for (const Polyline& line : d.lines) {
        if (line.kind != LineKind::BoardPlumbLine) continue;
        plumb = true;
        EXPECT_EQ(line.points.front().x, 0);
        EXPECT_EQ(line.points.back().x, 0);
        EXPECT_GT(line.points.front().y, 0);
        EXPECT_LT(line.points.back().y, -boardGridFor({}, BoardBars::OnBoard).depthCm);
    }
    EXPECT_TRUE(plumb);
    EXPECT_EQ(d.title.scaleBarLengthCm, 10);
    ASSERT_TRUE(d.uprightScaleBarTop);
    EXPECT_GE(d.uprightScaleBarTop->y - uprightScaleBarCm, d.area.bottom);
    std::string steps;
    for (const std::string& line : d.title.lines) steps += line + "\n";
    EXPECT_NE(steps.find("37.5 mm"), std::string::npos) << steps;
    EXPECT_NE(steps.find("--shadow=DATA,ORA,37.5,DESTRA,BASSO"), std::string::npos) << steps;
}

// A PDF's sheet has both bars in its margins: the board then draws none, and
// its grid takes the room below.
TEST(ShadowBoard, NoBarsOfItsOwnWhereTheSheetHasThem) {
    const Drawing d = shadowBoard(50, {}, BoardBars::InSheetMargins);
    EXPECT_FALSE(d.uprightScaleBarTop);
    EXPECT_LE(d.title.scaleBarLengthCm, 0);
    EXPECT_GT(boardGridFor({}, BoardBars::InSheetMargins).depthCm, boardGridFor({}, BoardBars::OnBoard).depthCm);
    const double lastLine = d.title.topLeft.y - static_cast<double>(d.title.lines.size()) * d.title.lineHeightCm;
    EXPECT_GE(lastLine, d.area.bottom);
}

// A nail longer than the grid reaches (80 mm to each side on A4, 120 mm on
// A3) casts most shadows off it: the board says so, and what to do.
TEST(ShadowBoard, SaysWhatToDoWhenTheNailOutreachesTheGrid) {
    struct Case {
        float nailMm;
        Paper paper;
        bool said;
        const char* remedy;
    };
    const Case cases[] = {{80, Paper::A4, false, ""},
                          {81, Paper::A4, true, "al più 80 mm o un foglio più grande (--paper=a3)"},
                          {100, Paper::A3, false, ""},
                          {500, Paper::A3, true, "al più 120 mm."}};
    for (const Case& c : cases) {
        for (const BoardBars bars : {BoardBars::OnBoard, BoardBars::InSheetMargins}) {
            const Drawing d = shadowBoard(c.nailMm, {c.paper, false}, bars);
            const std::vector<std::string>& lines = d.title.lines;
            const std::string said = lines[lines.size() - 2] + lines.back();
            const std::string last = lines.back();
            EXPECT_EQ(said.rfind("Attenzione: la griglia arriva a", 0) == 0, c.said) << c.nailMm << ": " << said;
            if (c.said) {
                EXPECT_NE(last.find(c.remedy), std::string::npos) << last;
            }
            const double lastLine = d.title.topLeft.y - static_cast<double>(d.title.lines.size()) * d.title.lineHeightCm;
            EXPECT_GE(lastLine, d.area.bottom);
            // Every line across the sheet, by the text-width estimate.
            for (const std::string& line : lines) {
                const double height = style::titleTextShare * d.title.lineHeightCm;
                EXPECT_LE(textWidth(line, height, runningTextCharacterShare), d.area.width()) << line;
            }
            if (bars == BoardBars::OnBoard) {
                EXPECT_LT(d.title.scaleBarStart.y, lastLine);
            }
        }
    }
}

}  // namespace
}  // namespace meridiana
