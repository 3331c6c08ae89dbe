// The template's and the CSVs' points over one table of sites against the
// textbook shadow of a vertical declining dial, in double
// (support/textbook_sun.hpp): every lit point of the CSVs, the noon line
// over its whole lit span, the solstice curves at the year's obliquity, the
// lit ends of the hour lines and the date lines.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "drawing/analemmas.hpp"
#include "drawing/default_area.hpp"
#include "drawing/table_points.hpp"
#include "drawing/template_builder.hpp"
#include "geometry/solar_model.hpp"
#include "geometry/solstices.hpp"
#include "support/reference_sites.hpp"
#include "support/textbook_sun.hpp"

namespace meridiana {
namespace {

using testing::degree;
using testing::Entry;
using testing::sunOfPoint;
using testing::textbookShadow;

struct Site {
    const char* name;
    Entry entry;
};

const Site sites[] = {
    {"South wall", {45, 12.5f, 90, 10, 1}},
    {"30 East", {45, 12.5f, 60, 10, 1}},
    {"30 West", {45, 12.5f, 120, 10, 1}},
    {"70 East", {45, 9.2f, 20, 8, 1}},
    {"70 West", {45, 12.5f, 160, 10, 1}},
    {"North wall at -33.9", {-33.9f, 18.4f, 270, 20, 2}},
    {"latitude 64", {64, 10.5f, 90, 10, 1}},
    // The sun through the zenith in May and July, away from the zone's meridian.
    {"latitude 20", {20, 7.3f, 100, 10, 1}},
    {"45 on the meridian", {45, 15, 90, 10, 1}},
    {"45, 0.0001 off", {45, 15.0001f, 90, 10, 1}},
    {"45, 0.001 off", {45, 15.001f, 90, 10, 1}},
    {"45, 0.01 off", {45, 15.01f, 90, 10, 1}},
    {"-34 on the meridian", {-34, 150, 270, 10, 10}},
    {"-34, 0.0001 off", {-34, 150.0001f, 270, 10, 10}},
    {"-34, 0.001 off", {-34, 149.999f, 270, 10, 10}},
    {"-34, 0.01 off", {-34, 150.01f, 270, 10, 10}},
};

constexpr int year = 2026;
// 0.01 mm per 10 cm of gnomon, in gnomon lengths.
constexpr double agreement = 1e-4;
// 0.1 mm, in cm.
constexpr double litEndTolerance = 0.01;

double hourAngleOf(const Entry& e, double clockTime) { return (clockTime - 12 - e.timeZone) * 15 + e.longitude; }

// The six-gnomon square around the foot, where a template's default area lies.
WallArea limitSquare(const Entry& e) {
    const double r = 6.0 * e.gnomonLength;
    return {-r, r, r, -r};
}

bool inside(double x, double y, const WallArea& a, double margin = 0) {
    return x > a.left + margin && x < a.right - margin && y > a.bottom + margin && y < a.top - margin;
}

Drawing templateOf(const Entry& e, const WallArea& area, int stepMinutes = 60) {
    TemplateOptions options{stepMinutes, area};
    options.year = year;
    return buildTemplate(testing::derived(e), options);
}

// A CSV point against the textbook's shadow of the same sun: the same
// point and light, and no point only with the sun in the wall's plane.
struct Tally {
    int lit = 0, far = 0;
};
void expectTextbookPoint(const Entry& e, const ShadowSample& sample, double declinationDeg, double hourAngleDeg,
                         Tally& tally) {
    const testing::TextbookShadow t = textbookShadow(e, declinationDeg, hourAngleDeg);
    if (std::fabs(t.fromWallDeg) < 1e-3) return;  // in the wall's plane: either way
    ASSERT_TRUE(sample.point.has_value()) << declinationDeg << " " << hourAngleDeg;
    const bool borderline = std::fabs(t.altitudeDeg) < 1e-3;
    if (!borderline) {
        EXPECT_EQ(sample.lit, t.lit) << declinationDeg << " " << hourAngleDeg;
    }
    if (!t.lit || !inside(t.x, t.y, limitSquare(e))) {
        ++tally.far;
        return;
    }
    EXPECT_NEAR(sample.point->x, t.x, agreement * e.gnomonLength) << declinationDeg << " " << hourAngleDeg;
    EXPECT_NEAR(sample.point->y, t.y, agreement * e.gnomonLength) << declinationDeg << " " << hourAngleDeg;
    ++tally.lit;
}

TEST(DialSites, EveryLitCsvPointIsTheTextbookShadow) {
    for (const Site& site : sites) {
        SCOPED_TRACE(site.name);
        const Entry& e = site.entry;
        Tally tally;
        for (const TablePoint& p : tablePoints(testing::derived(e), 15)) {
            expectTextbookPoint(e, {p.point, p.lit}, 23.5 * p.seasonIndex, hourAngleOf(e, p.clockTime), tally);
        }
        for (const AnalemmaPoint& p : analemmaPoints(testing::derived(e), year, 60)) {
            // The sun of the solar model, checked on its own against the book.
            const SunAtClock sun = sunAtClock(p.date, p.clockTime, e.timeZone);
            expectTextbookPoint(e, p.sample, static_cast<double>(sun.place.declinationDeg),
                                hourAngleOf(e, p.clockTime) + static_cast<double>(sun.hourAngleOffsetDeg), tally);
        }
        EXPECT_GT(tally.lit, 300);
    }
}

TEST(DialSites, TheSunInTheWallsPlaneGivesNoPoint) {
    // At the equinox at 6 and 18 on the zone's meridian the sun stands due
    // East and West, in the plane of a North or a South wall.
    for (const float azimuth : {270.0f, 90.0f}) {
        const Entry e{10, -75, azimuth, 20, -5};
        for (const TablePoint& p : tablePoints(testing::derived(e), 60)) {
            if (p.seasonIndex == 0 && (p.clockTime == 6 || p.clockTime == 18)) {
                EXPECT_FALSE(p.point.has_value()) << azimuth << " " << p.clockTime;
                EXPECT_FALSE(p.lit);
            }
        }
    }
}

// The distance from a point to the nearest drawn segment of a line.
double distanceToLine(const Drawing& d, const std::string& name, double x, double y) {
    double nearest = INFINITY;
    for (const Polyline& l : d.lines) {
        if (l.name != name) continue;
        for (std::size_t i = 1; i < l.points.size(); ++i) {
            const WallPoint a = l.points[i - 1], b = l.points[i];
            const double dx = b.x - a.x, dy = b.y - a.y, length2 = dx * dx + dy * dy;
            const double t = length2 > 0 ? std::clamp(((x - a.x) * dx + (y - a.y) * dy) / length2, 0.0, 1.0) : 0;
            nearest = std::min(nearest, std::hypot(a.x + t * dx - x, a.y + t * dy - y));
        }
    }
    return nearest;
}

TEST(DialSites, TheNoonLineIsDrawnOverItsWholeLitSpan) {
    const SolsticeDeclinations solstices = solsticeDeclinations(year);
    for (const Site& site : sites) {
        SCOPED_TRACE(site.name);
        const Entry& e = site.entry;
        const WallArea area = limitSquare(e);
        const Drawing d = templateOf(e, area);
        int checked = 0;
        for (double declination = static_cast<double>(solstices.decemberDeg);
             declination <= static_cast<double>(solstices.juneDeg); declination += 0.01) {
            const testing::TextbookShadow t = textbookShadow(e, declination, hourAngleOf(e, 12));
            if (!t.lit || !inside(t.x, t.y, area)) continue;
            EXPECT_LT(distanceToLine(d, "hour-12", t.x, t.y), agreement * e.gnomonLength) << declination;
            ++checked;
        }
        EXPECT_GT(checked, 100);
    }
}

// The apparent obliquity of the ecliptic by Meeus (ch. 22): the mean
// obliquity and the two largest terms of the nutation in obliquity.
double apparentObliquityDeg(double julianDay) {
    const double t = (julianDay - 2451545.0) / 36525;
    const double meanSeconds = 84381.448 - 46.8150 * t - 0.00059 * t * t + 0.001813 * t * t * t;
    const double node = (125.04452 - 1934.136261 * t) * degree;
    const double sunLongitude = (280.4665 + 36000.7698 * t) * degree;
    return (meanSeconds + 9.20 * std::cos(node) + 0.57 * std::cos(2 * sunLongitude)) / 3600;
}

constexpr double arcSecond = 1.0 / 3600;

TEST(DialSites, TheSolsticesAreAtTheYearsObliquity) {
    for (const int y : {1583, 2026, 2999}) {
        const SolsticeDeclinations s = solsticeDeclinations(y);
        EXPECT_NEAR(static_cast<double>(s.juneDeg), apparentObliquityDeg(static_cast<double>(julianDay({y, 6, 21}, 0, 0))), 10 * arcSecond) << y;
        EXPECT_NEAR(static_cast<double>(s.decemberDeg), -apparentObliquityDeg(static_cast<double>(julianDay({y, 12, 21}, 0, 0))), 10 * arcSecond) << y;
    }
    // The curves drawn: each vertex's sun, seen from the tip, at that declination.
    const double june = apparentObliquityDeg(static_cast<double>(julianDay({year, 6, 21}, 0, 0)));
    const double december = -apparentObliquityDeg(static_cast<double>(julianDay({year, 12, 21}, 0, 0)));
    for (const Site& site : sites) {
        SCOPED_TRACE(site.name);
        const Drawing d = templateOf(site.entry, limitSquare(site.entry));
        int vertices = 0;
        for (const Polyline& l : d.lines) {
            if (l.name != "june-solstice" && l.name != "december-solstice") continue;
            const double expected = l.name == "june-solstice" ? june : december;
            for (const WallPoint& p : l.points) {
                if (!inside(p.x, p.y, d.area)) continue;
                // A degree's tolerance at the tip is the point's distance times it.
                EXPECT_NEAR(sunOfPoint(site.entry, p.x, p.y).declinationDeg, expected, 10 * arcSecond) << l.name;
                ++vertices;
            }
        }
        EXPECT_GT(vertices, 10);
    }
}

// The textbook's lit ends along a curve of the sun, parameter from lo to
// hi: where the light changes between steps, bisected to a hair.
template <typename Shadow>
std::vector<testing::TextbookShadow> textbookLitEnds(Shadow shadowAt, double lo, double hi, double step) {
    std::vector<testing::TextbookShadow> ends;
    for (double a = lo; a < hi; a += step) {
        const double b = std::min(a + step, hi);
        double litT = a, darkT = b;
        if (shadowAt(a).lit == shadowAt(b).lit) continue;
        if (!shadowAt(a).lit) std::swap(litT, darkT);
        for (int i = 0; i < 60; ++i) {
            const double mid = (litT + darkT) / 2;
            (shadowAt(mid).lit ? litT : darkT) = mid;
        }
        ends.push_back(shadowAt(litT));
    }
    return ends;
}

// The nearest drawn vertex of a line to a point.
double nearestVertex(const Drawing& d, const std::string& name, double x, double y) {
    double nearest = INFINITY;
    for (const Polyline& l : d.lines) {
        if (l.name != name) continue;
        for (const WallPoint& p : l.points) nearest = std::min(nearest, std::hypot(p.x - x, p.y - y));
    }
    return nearest;
}

TEST(DialSites, TheLitEndsAreWhereTheSunLeavesTheWall) {
    const SolsticeDeclinations solstices = solsticeDeclinations(year);
    const double december = static_cast<double>(solstices.decemberDeg), june = static_cast<double>(solstices.juneDeg);
    int ends = 0;
    for (const Site& site : sites) {
        SCOPED_TRACE(site.name);
        const Entry& e = site.entry;
        const Drawing d = templateOf(e, limitSquare(e));
        for (int hour = 0; hour < 24; ++hour) {
            const double h = hourAngleOf(e, hour);
            if (h < -180 || h > 180) continue;
            const auto along = [&](double declination) { return textbookShadow(e, declination, h); };
            for (const testing::TextbookShadow& end : textbookLitEnds(along, december, june, 0.05)) {
                if (!inside(end.x, end.y, d.area, 0.1)) continue;  // off along the wall's plane, or cut by the area
                EXPECT_LT(nearestVertex(d, hourLineName(static_cast<float>(hour)), end.x, end.y), litEndTolerance) << hour;
                ++ends;
            }
        }
        const std::pair<const char*, double> days[] = {{"december-solstice", december}, {"equinox", 0}, {"june-solstice", june}};
        for (const auto& [name, declination] : days) {
            const auto along = [&](double clockTime) { return textbookShadow(e, declination, hourAngleOf(e, clockTime)); };
            for (const testing::TextbookShadow& end : textbookLitEnds(along, 0, 24, 0.01)) {
                if (!inside(end.x, end.y, d.area, 0.1)) continue;
                EXPECT_LT(nearestVertex(d, name, end.x, end.y), litEndTolerance) << name;
                ++ends;
            }
        }
    }
    EXPECT_GT(ends, 40);
}

bool castByTheSun(LineKind kind) {
    return kind == LineKind::HourLine || kind == LineKind::MinorHourLine || kind == LineKind::Analemma ||
           kind == LineKind::DateLine;
}

bool within(const WallPoint& p, const WallArea& a) {
    return p.x >= a.left && p.x <= a.right && p.y >= a.bottom && p.y <= a.top;
}

TEST(DialSites, TheDefaultAreaHoldsEveryLitPartWithinTheLimit) {
    for (const Site& site : sites) {
        for (const bool meanTime : {false, true}) {
            SCOPED_TRACE(std::string(site.name) + (meanTime ? ", mean time" : ""));
            const Entry& e = site.entry;
            TemplateOptions options{60, limitSquare(e)};
            options.year = year;
            options.meanTime = meanTime;
            const WallArea area = defaultArea(testing::derived(e), options);
            // Whole centimetres, within the limit but for the rounding.
            for (const double edge : {area.left, area.right, area.top, area.bottom}) EXPECT_EQ(edge, std::round(edge));
            EXPECT_GE(area.left, -6.0 * e.gnomonLength - 1);
            EXPECT_LE(area.right, 6.0 * e.gnomonLength + 1);
            // Everything the sun casts within the six-gnomon square, the foot
            // and the radial point lie inside; something comes within a
            // centimetre of each edge, so no smaller rectangle would do.
            const Drawing all = buildTemplate(testing::derived(e), options);
            double nearLeft = INFINITY, nearRight = INFINITY, nearTop = INFINITY, nearBottom = INFINITY;
            auto hold = [&](const WallPoint& p) {
                EXPECT_TRUE(within(p, area)) << p.x << " " << p.y;
                nearLeft = std::min(nearLeft, p.x - area.left), nearRight = std::min(nearRight, area.right - p.x);
                nearTop = std::min(nearTop, area.top - p.y), nearBottom = std::min(nearBottom, p.y - area.bottom);
            };
            for (const Polyline& l : all.lines) {
                if (castByTheSun(l.kind)) for (const WallPoint& p : l.points) hold(p);
            }
            for (const Mark& m : all.marks) hold(m.at);
            for (const double gap : {nearLeft, nearRight, nearTop, nearBottom}) EXPECT_LE(gap, 1.0);
        }
    }
}

TEST(DialSites, WhatTheAreaLeavesOutIsNamed) {
    // A wall declining 70° East: its radial point stands 22 cm right of the
    // foot and its 13 h line further right still.
    const Entry e{45, 9.2f, 20, 8, 1};
    TemplateOptions options{60, limitSquare(e)};
    options.year = year;
    const Drawing all = buildTemplate(testing::derived(e), options);
    options.area = WallArea{-30, 10, 10, -40};
    const Drawing part = buildTemplate(testing::derived(e), options);
    std::string expected = "fuori dall'area: punto radiale";
    for (int hour = 0; hour < 24; ++hour) {
        const std::string name = hourLineName(static_cast<float>(hour));
        auto drawnIn = [&](const Drawing& d) {
            return std::any_of(d.lines.begin(), d.lines.end(), [&](const Polyline& l) { return l.name == name; });
        };
        if (drawnIn(all) && !drawnIn(part)) expected += "; linea delle " + std::to_string(hour);
    }
    EXPECT_NE(expected.find("linea delle 13"), std::string::npos) << expected;
    EXPECT_EQ(std::count(part.title.lines.begin(), part.title.lines.end(), expected), 1) << expected;
    // The default area leaves nothing out there.
    options.area = defaultArea(testing::derived(e), options);
    const Drawing whole = buildTemplate(testing::derived(e), options);
    for (const std::string& line : whole.title.lines) EXPECT_EQ(line.find("fuori dall'area"), std::string::npos) << line;
}

}  // namespace
}  // namespace meridiana
