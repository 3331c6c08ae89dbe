// The gnomon sheet against the textbook plate of a polar style: a right
// triangle square to the wall along the substyle, the perpendicular gnomon g
// and the style at ψ = asin(cos φ · cos D) above the wall, whose wall leg
// reaches the radial point the results screen computes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "drawing/dial_angles.hpp"
#include "drawing/gnomon_sheet.hpp"
#include "drawing/template_options.hpp"
#include "support/reference_sites.hpp"

namespace meridiana {
namespace {

constexpr double degree = std::numbers::pi / 180;
constexpr double hundredthMmInCm = 0.001;

struct Site {
    const char* name;
    testing::Entry entry;
    std::optional<WallArea> area;  // absent: the screen picture's frame
    bool cut;                      // the radial point beyond the area: a trapezoid
};

const Site sites[] = {
    {"South wall", {45, 12.5f, 90, 10, 1}, std::nullopt, false},
    {"30 degrees East", {45, 12.5f, 60, 10, 1}, std::nullopt, false},
    {"radial point off the area", {45, 9.2f, 20, 8, 1}, WallArea{-20, 10, 20, -30}, true},
    {"southern site, North-facing", {-33.9f, 18.4f, 270, 20, 2}, std::nullopt, false},
};

const Polyline& outlineOf(const Drawing& d) {
    const auto it = std::find_if(d.lines.begin(), d.lines.end(), [](const Polyline& l) { return l.kind == LineKind::GnomonOutline; });
    EXPECT_NE(it, d.lines.end());
    return *it;
}

std::optional<WallPoint> markAt(const Drawing& d, MarkKind kind) {
    for (const Mark& m : d.marks) {
        if (m.kind == kind) return m.at;
    }
    return std::nullopt;
}

TEST(GnomonSheet, ThePlateOfTheStyleAgainstTheTextbookTriangle) {
    for (const Site& site : sites) {
        SCOPED_TRACE(site.name);
        DialState s = testing::derived(site.entry);
        const WallArea area = site.area ? *site.area : screenFrameArea(s.gnomonLength);
        const DialAngles angles = dialAngles(s);
        const GnomonShape shape = gnomonShape(s, angles, area);
        const Drawing sheet = gnomonSheet(shape);
        const double g = site.entry.gnomonLength;
        // ψ from the latitude and the wall's declination from South.
        const double D = (site.entry.wallAzimuth - 90) * degree;
        const double psi = std::asin(std::fabs(std::cos(site.entry.latitude * degree) * std::cos(D)));
        EXPECT_NEAR(shape.styleHeightDeg, psi / degree, 1e-9);
        // The wall leg reaches the radial point of the results screen.
        ASSERT_TRUE(shape.wallLegCm && angles.radialPoint);
        const double L = *shape.wallLegCm;
        EXPECT_NEAR(L, std::hypot(angles.radialPoint->x, angles.radialPoint->y), hundredthMmInCm);
        EXPECT_NEAR(*shape.styleCm, std::hypot(g, L), hundredthMmInCm);
        EXPECT_EQ(shape.cutAtArea, site.cut);

        const Polyline& outline = outlineOf(sheet);
        ASSERT_GE(outline.points.size(), 5u);
        EXPECT_EQ(outline.points.front().x, outline.points.back().x);
        EXPECT_EQ(outline.points.front().y, outline.points.back().y);
        // The tip at g, marked as the nodus; the foot at the origin.
        EXPECT_NEAR(outline.points.front().x, 0, 1e-12);
        EXPECT_NEAR(outline.points.front().y, g, 1e-6);
        const auto nodus = markAt(sheet, MarkKind::Nodus), foot = markAt(sheet, MarkKind::GnomonFoot);
        ASSERT_TRUE(nodus && foot);
        EXPECT_NEAR(nodus->y, g, 1e-6);
        EXPECT_EQ(foot->x, 0);
        EXPECT_EQ(foot->y, 0);
        // The right angle at the foot: the gnomon's edge up the plate and the fold along the wall.
        const auto fold = std::find_if(sheet.lines.begin(), sheet.lines.end(), [](const Polyline& l) { return l.kind == LineKind::GnomonFold; });
        ASSERT_NE(fold, sheet.lines.end());
        const WallPoint along{fold->points.back().x - fold->points.front().x, fold->points.back().y - fold->points.front().y};
        EXPECT_NEAR(along.x * (nodus->x - foot->x) + along.y * (nodus->y - foot->y), 0, 1e-9);
        EXPECT_TRUE(std::find_if(outline.points.begin(), outline.points.end(), [](const WallPoint& p) { return p.x == 0 && p.y == 0; }) !=
                    outline.points.end());
        // Every vertex above the wall but off the upright lies on the style, y = g (1 − x / L).
        for (const WallPoint& p : outline.points) {
            if (p.y > 0 && p.x > 0) {
                EXPECT_NEAR(p.y, g * (1 - p.x / L), hundredthMmInCm) << p.x;
            }
        }
        // The tab, 1.5 cm below the wall leg.
        const double lowest = std::min_element(outline.points.begin(), outline.points.end(), [](auto& a, auto& b) { return a.y < b.y; })->y;
        EXPECT_NEAR(lowest, -1.5, 1e-12);
        if (site.cut) {
            // Cut where the substyle leaves the area, short of the radial point.
            const double end = shape.legEndCm;
            EXPECT_LT(end, L);
            const WallPoint r = *angles.radialPoint;
            const WallPoint exit{r.x / std::hypot(r.x, r.y) * end, r.y / std::hypot(r.x, r.y) * end};
            const double toEdge = std::min({std::fabs(exit.x - area.left), std::fabs(exit.x - area.right),
                                            std::fabs(exit.y - area.top), std::fabs(exit.y - area.bottom)});
            EXPECT_NEAR(toEdge, 0, 1e-9);
            EXPECT_FALSE(markAt(sheet, MarkKind::RadialPoint));
        } else {
            const auto radial = markAt(sheet, MarkKind::RadialPoint);
            ASSERT_TRUE(radial);
            EXPECT_NEAR(radial->x, L, 1e-12);
            EXPECT_EQ(radial->y, 0);
        }
    }
}

TEST(GnomonSheet, AnEastWallGetsARectangleAtTheGnomonsHeightOverTheSubstyleInTheArea) {
    DialState s = testing::derived({45, 12.5f, 0, 10, 1});
    const WallArea area = screenFrameArea(s.gnomonLength);
    const DialAngles angles = dialAngles(s);
    const GnomonShape shape = gnomonShape(s, angles, area);
    EXPECT_FALSE(shape.wallLegCm);
    EXPECT_EQ(shape.styleHeightDeg, 0);  // asin(cos 45° · cos 90°)
    // The substyle through the foot, at the latitude from the horizontal, spans the area.
    const double rise = std::tan(45 * std::numbers::pi / 180);
    const double end = std::min(area.right, area.top / rise) * std::hypot(1, rise);
    const double start = -std::min(-area.left, -area.bottom / rise) * std::hypot(1, rise);
    EXPECT_NEAR(shape.legEndCm, end, hundredthMmInCm);
    EXPECT_NEAR(shape.legStartCm, start, hundredthMmInCm);
    const Drawing sheet = gnomonSheet(shape);
    const Polyline& outline = outlineOf(sheet);
    for (const WallPoint& p : outline.points) {
        EXPECT_TRUE(p.x == shape.legStartCm || p.x == shape.legEndCm);
        EXPECT_TRUE(p.y == 10 || p.y == 0 || p.y == -mountingTabCm);
    }
    EXPECT_EQ(markAt(sheet, MarkKind::GnomonFoot)->x, 0);
    EXPECT_EQ(markAt(sheet, MarkKind::Nodus)->y, 10);
}

}  // namespace
}  // namespace meridiana
