// The template's model against the geometry: every drawn shadow point is the
// table's single to the last bit, nothing is drawn where the sun cannot
// reach the wall, and the title block's angles agree with the textbook
// formulas for a vertical declining dial.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <map>
#include <numbers>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/fault.hpp"
#include "drawing/dial_angles.hpp"
#include "drawing/sun_on_wall.hpp"
#include "drawing/template_builder.hpp"
#include "geometry/dial_geometry.hpp"
#include "geometry/numeric.hpp"
#include "geometry/solstices.hpp"
#include "support/reference_sites.hpp"
#include "support/textbook_sun.hpp"

namespace meridiana {
namespace {

using testing::Bits;
using testing::derived;
using testing::Entry;
using testing::ReferencePoint;
using testing::ReferenceSite;
using testing::referenceSites;

Drawing templateOf(const Entry& e, int stepMinutes = 60) {
    return buildTemplate(derived(e), TemplateOptions{stepMinutes, screenFrameArea(e.gnomonLength)});
}

using Key = std::pair<double, double>;
Key keyOf(const WallPoint& p) { return {p.x, p.y}; }

// The sun reaches the wall: above the horizon, and the wall-relative
// azimuth's cosine positive (the sun in front of the wall).
bool lit(float sunAltitude, float wallRelativeAzimuth) {
    return sunAltitude > 0 && std::cos(static_cast<double>(wallRelativeAzimuth)) > 0;
}

bool onEdge(const WallPoint& p, const WallArea& a) {
    return p.x == a.left || p.x == a.right || p.y == a.top || p.y == a.bottom;
}

std::set<Key> verticesOf(const Drawing& d, const std::string& name) {
    std::set<Key> points;
    for (const Polyline& l : d.lines) {
        if (l.name == name) for (const WallPoint& p : l.points) points.insert(keyOf(p));
    }
    return points;
}

// The equinox rows away from the meridian: the solstice rows lie at the
// table's ±23.5°, beyond the year's solstices where the hour lines end, and
// next to the meridian the points come from the vector form.
TEST(TemplateModel, TheTablesPointsAreDrawnToTheBitWhereTheSunReachesTheWall) {
    int drawnChecked = 0, hiddenChecked = 0;
    for (const ReferenceSite& site : referenceSites) {
        SCOPED_TRACE(site.name);
        const Drawing d = templateOf(site.entry);
        for (const ReferencePoint& r : site.points) {
            const bool tableDrawn = r.season == 0 && std::fabs(std::bit_cast<float>(r.bits[0])) >= vectorFormBandDeg;
            const float g = site.entry.gnomonLength;
            const WallPoint expected{single(ext(std::bit_cast<float>(r.bits[6])) * g),
                                     single(ext(std::bit_cast<float>(r.bits[7])) * g)};
            const std::set<Key> hour = verticesOf(d, hourLineName(r.clockTime));
            const bool inside = expected.x > d.area.left && expected.x < d.area.right && expected.y > d.area.bottom &&
                                expected.y < d.area.top;
            if (lit(std::bit_cast<float>(r.bits[3]), std::bit_cast<float>(r.bits[5]))) {
                if (inside && tableDrawn) {
                    EXPECT_TRUE(hour.contains(keyOf(expected))) << r.clockTime << " " << r.season;
                    ++drawnChecked;
                }
            } else {
                EXPECT_FALSE(hour.contains(keyOf(expected))) << r.clockTime << " " << r.season;
                ++hiddenChecked;
            }
        }
    }
    // The cases cover both outcomes.
    EXPECT_GT(drawnChecked, 10);
    EXPECT_GT(hiddenChecked, 5);
}

// Each hour line's vertices inside the area are shadows of a sun above the
// horizon at its clock time's hour angle with a declination between the
// year's solstices, each date line's of a sun at its declination: found back
// from the vertex seen from the gnomon's tip (support/textbook_sun.hpp), to
// a thousandth of a degree. Vertices on the area's edge are where a line
// leaves it.
void expectOnlyLitParts(const Entry& e, int stepMinutes) {
    const Drawing d = templateOf(e, stepMinutes);
    const SolsticeDeclinations solstices = solsticeDeclinations(TemplateOptions{}.year);
    const double december = static_cast<double>(solstices.decemberDeg), june = static_cast<double>(solstices.juneDeg);
    const std::map<std::string, double> dateLines{{"december-solstice", december}, {"equinox", 0}, {"june-solstice", june}};
    constexpr double tolerance = 1e-3;  // degrees
    int vertices = 0;
    for (const Polyline& l : d.lines) {
        // Besides the shadow lines only the substyle and the lines that set the template true.
        if (l.kind == LineKind::Substyle || isConstruction(l.kind)) continue;
        const bool hourLine = l.name.starts_with("hour-");
        ASSERT_TRUE(hourLine || dateLines.contains(l.name)) << l.name;
        const double clockTime = hourLine ? std::stod(l.name.substr(5)) : 0;
        const double hourAngle = (clockTime - 12 - e.timeZone) * 15 + e.longitude;
        for (const WallPoint& p : l.points) {
            if (onEdge(p, d.area)) continue;
            const testing::SunOfPoint sun = testing::sunOfPoint(e, p.x, p.y);
            EXPECT_TRUE(sun.lit || std::fabs(p.y) < 1e-6 * e.gnomonLength) << l.name << " " << p.x << " " << p.y;
            if (hourLine) {
                EXPECT_NEAR(std::remainder(sun.hourAngleDeg - hourAngle, 360.0), 0, tolerance) << l.name << " " << p.x << " " << p.y;
                EXPECT_GT(sun.declinationDeg, december - tolerance) << l.name;
                EXPECT_LT(sun.declinationDeg, june + tolerance) << l.name;
            } else {
                EXPECT_NEAR(sun.declinationDeg, dateLines.at(l.name), tolerance) << l.name << " " << p.x << " " << p.y;
            }
            ++vertices;
        }
    }
    EXPECT_GT(vertices, 100);
}

TEST(TemplateModel, NothingIsDrawnWhereTheSunCannotReachTheWall) {
    for (const ReferenceSite& site : referenceSites) {
        SCOPED_TRACE(site.name);
        expectOnlyLitParts(site.entry, 60);
    }
    // An East wall, at the quarter hours.
    expectOnlyLitParts({45.0f, 12.0f, 0.0f, 10.0f, 1.0f}, 15);
}

TEST(TemplateModel, TheHoursOfASouthWallAreThoseOfTheLitDay) {
    // Latitude 45 on a wall facing due South: the sun reaches it from 6 to 18
    // local time at most (an equinox day from sunrise to sunset, less in
    // summer, when it rises and sets behind the wall); with longitude 15 and
    // zone 1 the clock keeps local time.
    const Drawing d = templateOf({45.0f, 15.0f, 90.0f, 10.0f, 1.0f});
    std::set<std::string> hours;
    for (const Polyline& l : d.lines) {
        if (l.kind == LineKind::HourLine) hours.insert(l.name);
    }
    const std::set<std::string> expected{"hour-7", "hour-8", "hour-9", "hour-10", "hour-11", "hour-12",
                                         "hour-13", "hour-14", "hour-15", "hour-16", "hour-17"};
    EXPECT_EQ(hours, expected);
}

// Degrees of the textbook formulas for a vertical dial declining by D from
// South (positive West) at latitude phi: the style's height above the wall
// asin(cos phi cos D); the substyle's distance from the noon line
// atan(sin D / tan phi), on the East side of a West-declining wall, which is
// to the left as one faces it.
struct AngleCase {
    Entry entry;
    double declinationDeg;
};

TEST(TemplateModel, TheTitleBlocksAnglesAgreeWithTheTextbookFormulas) {
    const AngleCase cases[] = {
        {{45.0f, 12.0f, 90.0f, 10.0f, 1.0f}, 0},      {{45.5f, 9.2f, 60.0f, 25.0f, 1.0f}, -30},
        {{38.1f, 13.4f, 125.0f, 30.0f, 1.0f}, 35},    {{-33.9f, 18.4f, 270.0f, 20.0f, 2.0f}, 180},
        {{-34.6f, -58.4f, 300.0f, 15.0f, -3.0f}, -150}, {{60.0f, 25.0f, 170.0f, 8.0f, 2.0f}, 80},
    };
    const double toRad = std::numbers::pi / 180;
    for (const AngleCase& c : cases) {
        SCOPED_TRACE(c.declinationDeg);
        DialState s = derived(c.entry);
        const DialAngles a = dialAngles(s);
        const double phi = c.entry.latitude * toRad, dec = c.declinationDeg * toRad;
        EXPECT_NEAR(a.wallDeclinationDeg, c.declinationDeg, 1e-9);
        EXPECT_NEAR(a.styleHeightDeg, std::fabs(std::asin(std::cos(phi) * std::cos(dec))) / toRad, 1e-4);
        ASSERT_TRUE(a.substyleFromVerticalDeg.has_value());
        // A wall facing the pole's side: the noon line points up from the foot.
        const double noonSide = std::cos(dec) * phi > 0 ? 1 : -1;
        EXPECT_NEAR(*a.substyleFromVerticalDeg, -noonSide * std::atan(std::sin(dec) / std::tan(phi)) / toRad, 1e-4);
    }
}

TEST(TemplateModel, AnEastWallHasParallelHourLinesAndNoRadialPoint) {
    for (const float azimuth : {0.0f, 180.0f, 360.0f}) {
        SCOPED_TRACE(azimuth);
        const Entry e{45.0f, 12.0f, azimuth, 10.0f, 1.0f};
        const Drawing d = templateOf(e);
        for (const Mark& m : d.marks) EXPECT_NE(m.kind, MarkKind::RadialPoint);
        DialState s = derived(e);
        const DialAngles a = dialAngles(s);
        EXPECT_TRUE(a.styleParallelToWall);
        EXPECT_EQ(a.styleHeightDeg, 0);
        // The Earth's axis in the wall's plane rises at the latitude toward
        // North: to the right on the East wall (0, 360), to the left on the West wall.
        const double slope = (azimuth == 180.0f ? -1 : 1) * std::tan(45 * std::numbers::pi / 180);
        int lines = 0;
        for (const Polyline& l : d.lines) {
            if (l.kind != LineKind::HourLine) continue;
            const WallPoint& p = l.points.front();
            const WallPoint& q = l.points.back();
            EXPECT_NEAR((q.y - p.y) / (q.x - p.x), slope, 1e-4) << l.name;
            ++lines;
        }
        EXPECT_GE(lines, 5);
        bool note = false;
        for (const std::string& line : d.title.lines) note = note || line.find("linee orarie parallele") != std::string::npos;
        EXPECT_TRUE(note);
    }
}

TEST(TemplateModel, TheDefaultAreaIsThePicturesFrameAtFullSize) {
    const WallArea a = screenFrameArea(10.0f);
    EXPECT_DOUBLE_EQ(a.left, -50);
    EXPECT_DOUBLE_EQ(a.right, 49.6875);
    EXPECT_NEAR(a.top, 500.0 / 28.8, 1e-5);
    EXPECT_NEAR(a.bottom, -1490.0 / 28.8, 1e-5);
}

TEST(TemplateModel, EveryLineStaysInsideTheArea) {
    const Entry e{41.9f, 12.5f, 90.0f, 10.0f, 1.0f};
    const WallArea area{-20, 5, 30, -40};
    const Drawing d = buildTemplate(derived(e), TemplateOptions{30, area});
    ASSERT_FALSE(d.lines.empty());
    for (const Polyline& l : d.lines) {
        for (const WallPoint& p : l.points) {
            EXPECT_TRUE(p.x >= area.left && p.x <= area.right && p.y >= area.bottom && p.y <= area.top) << l.name << " " << p.x << " " << p.y;
        }
    }
}

}  // namespace
}  // namespace meridiana

namespace meridiana {
namespace {

// The title block's extent: its lines at about 0.55 of the line height per
// character, at least the 10 cm bar wide, and two lines for the bar and its note.
WallArea titleExtent(const TitleBlock& t) {
    std::size_t longest = 0;
    for (const std::string& line : t.lines) {
        longest = std::max(longest, static_cast<std::size_t>(std::count_if(line.begin(), line.end(), [](char c) {
                               return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
                           })));
    }
    const double width = std::max(0.55 * t.lineHeightCm * static_cast<double>(longest), t.scaleBarLengthCm);
    const double height = static_cast<double>(t.lines.size() + 2) * t.lineHeightCm;
    return {t.topLeft.x, t.topLeft.y, t.topLeft.x + width, t.topLeft.y - height};
}

TEST(TemplateModel, ADateLineOfAWallFacingTheEquatorIsOneUnbrokenCurve) {
    // The sun reaches a wall facing the equator in one run each day, from the
    // wall's plane in the morning to its plane in the evening, and the curves
    // cross the default area without leaving it and coming back: each is one
    // piece, also where it crosses the meridian off a zone's meridian. At
    // 34° South the December sun passes South of the zenith, behind the wall.
    struct Case {
        Entry entry;
        std::size_t curves;
    };
    const Case cases[] = {{{45.0f, 12.5f, 90.0f, 10.0f, 1.0f}, 3}, {{-34.0f, 151.0f, 270.0f, 10.0f, 10.0f}, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry.latitude);
        std::map<std::string, int> pieces;
        for (const Polyline& l : templateOf(c.entry).lines) {
            if (l.kind == LineKind::DateLine) ++pieces[l.name];
        }
        EXPECT_EQ(pieces.size(), c.curves);
        for (const auto& [name, count] : pieces) EXPECT_EQ(count, 1) << name;
    }
}

TEST(TemplateModel, TheTitleBlockLeavesTheLinesAndLabelsClear) {
    // Plates from one that leaves a free corner at the usual text size to one
    // whose text has to shrink, and one so small that no corner is free at
    // all: its block goes below the area; a segment counts even with both
    // ends outside.
    struct Case {
        Entry entry;
        bool belowTheArea;
    };
    // (A plain dial's block holds the equation of time's table: on the 4 cm
    // South plate no corner is free of lines for it, and it goes below; on
    // the 5 cm South-East plate the labels set clear of the lines take the
    // corners' room.)
    const Case cases[] = {{{45.0f, 12.5f, 90.0f, 10.0f, 1.0f}, false}, {{45.0f, 12.5f, 90.0f, 4.0f, 1.0f}, true},
                          {{45.0f, 12.5f, 45.0f, 5.0f, 1.0f}, true},  {{45.0f, 12.5f, 135.0f, 6.0f, 1.0f}, false},
                          {{-34.0f, 151.0f, 270.0f, 8.0f, 10.0f}, false}, {{45.0f, 12.5f, 60.0f, 1.8f, 1.0f}, true}};
    for (const auto& [e, belowTheArea] : cases) {
        SCOPED_TRACE(::testing::PrintToString(std::vector<float>{e.latitude, e.wallAzimuth, e.gnomonLength}));
        const Drawing d = templateOf(e);
        const WallArea block = titleExtent(d.title);
        EXPECT_GE(d.title.lineHeightCm, 0.25);
        EXPECT_EQ(d.title.strip.has_value(), belowTheArea);
        // Inside the area, or inside its strip, which lies below the area
        // within the drawing's extent.
        const WallArea around = d.title.strip ? *d.title.strip : d.area;
        EXPECT_TRUE(block.left >= around.left && block.right <= around.right && block.bottom >= around.bottom &&
                    block.top <= around.top);
        if (d.title.strip) {
            const WallArea extent = d.extent();
            EXPECT_EQ(around.top, d.area.bottom);
            EXPECT_TRUE(extent.left == d.area.left && extent.top == d.area.top && extent.right >= d.area.right &&
                        extent.right >= around.right && extent.bottom == around.bottom);
        }
        for (const Polyline& l : d.lines) {
            if (isConstruction(l.kind)) continue;  // labels and the block may lie over these
            for (std::size_t i = 1; i < l.points.size(); ++i) {
                for (int k = 0; k <= 64; ++k) {
                    const double t = k / 64.0;
                    const WallPoint p{l.points[i - 1].x + t * (l.points[i].x - l.points[i - 1].x),
                                      l.points[i - 1].y + t * (l.points[i].y - l.points[i - 1].y)};
                    const bool hidden = p.x > block.left && p.x < block.right && p.y > block.bottom && p.y < block.top;
                    EXPECT_FALSE(hidden) << l.name << " " << p.x << " " << p.y;
                    if (hidden) break;
                }
            }
        }
        for (const Label& label : d.labels) {
            const double w = 0.3 * label.heightCm * static_cast<double>(label.text.size());
            const bool overlaps = label.at.x + w > block.left && label.at.x - w < block.right &&
                                  label.at.y + label.heightCm / 2 > block.bottom && label.at.y - label.heightCm / 2 < block.top;
            EXPECT_FALSE(overlaps) << label.text;
        }
    }
}

}  // namespace
}  // namespace meridiana
