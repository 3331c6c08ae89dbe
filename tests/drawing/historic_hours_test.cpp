// The historic hour lines' model against the textbook: every point against
// the planar-dial formulas of Meeus (Astronomical Algorithms, ch. 58, a
// vertical plane) written here in double, the published worked values, the
// straightness of the Italian and Babylonian lines, their classical
// construction points, and the temporary sixth hour on the noon line.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "drawing/historic_hours.hpp"

namespace meridiana {
namespace {

constexpr double pi = std::numbers::pi;
double rad(double degrees) { return degrees * pi / 180; }

// A site as the tests give it: latitude, the wall's declination from South
// (Meeus's D, positive toward West) and the gnomon in cm.
struct Site {
    const char* name;
    double latitudeDeg, declinationDeg, gnomonCm;
};

// The wall's base-line azimuth clockwise from North is 90 + D.
WallSite wallOf(const Site& s) {
    DialState entered;
    entered.latitude = static_cast<float>(s.latitudeDeg);
    entered.wallAzimuth = static_cast<float>(90 + s.declinationDeg);
    entered.gnomonLength = static_cast<float>(s.gnomonCm);
    return wallSiteOf(entered);
}

const Site sites[] = {
    {"45 N, 30 W", 45, 30, 1},       {"45 N, South", 45, 0, 10},     {"45 N, 70 E", 45, -70, 8},
    {"64 N, 30 E", 64, -30, 5},      {"-34, North wall", -34, 180, 12}, {"70 N, polar days", 70, 10, 4},
};

// Meeus ch. 58 for a vertical plane (z = 90°): x = Nx/Q, y = Ny/Q gnomon
// lengths; the sun is in front of the plane where Q > 0.
struct MeeusPoint {
    double x, y, q;
};
MeeusPoint meeus(double phi, double d, double h, double delta) {
    const double nx = std::cos(d) * std::sin(h) - std::sin(d) * (std::sin(phi) * std::cos(h) - std::cos(phi) * std::tan(delta));
    const double ny = -std::cos(phi) * std::cos(h) - std::sin(phi) * std::tan(delta);
    const double q = std::sin(d) * std::sin(h) + std::sin(phi) * std::cos(d) * std::cos(h) -
                     std::cos(phi) * std::cos(d) * std::tan(delta);
    return {nx / q, ny / q, q};
}

// The textbook's hour angles, in radians.
double sunset(double phi, double delta) { return std::acos(-std::tan(phi) * std::tan(delta)); }
double italian(int i, double phi, double delta) { return sunset(phi, delta) - rad(15.0 * (24 - i)); }
double babylonian(int b, double phi, double delta) { return -sunset(phi, delta) + rad(15.0 * b); }

double altitudeSine(double phi, double h, double delta) {
    return std::sin(phi) * std::sin(delta) + std::cos(phi) * std::cos(delta) * std::cos(h);
}

const DeclinationSpan solstices{-rad(23.44), rad(23.44)};

// Where the line through a and b crosses y = 0.
double crossingOfHorizon(WallPoint a, WallPoint b) { return a.x - a.y * (b.x - a.x) / (b.y - a.y); }

// The distance from p to the line through a and b, taken from the end
// nearer to p: an end near the wall's plane lies millions of kilometres
// out, where a double has no digits left for p's.
double distanceToLine(WallPoint p, WallPoint a, WallPoint b) {
    if (std::hypot(p.x - a.x, p.y - a.y) > std::hypot(p.x - b.x, p.y - b.y)) std::swap(a, b);
    const double length = std::hypot(b.x - a.x, b.y - a.y);
    const double ux = (b.x - a.x) / length, uy = (b.y - a.y) / length;
    return std::fabs((p.x - a.x) * uy - (p.y - a.y) * ux);
}

TEST(HistoricHours, ThePublishedWorkedValuesAtLatitude45OnAWallDeclining30West) {
    const WallSite wall = wallOf(sites[0]);
    struct Worked {
        HourSystem system;
        int hour;
        double declinationDeg, x, y;
    };
    const Worked worked[] = {
        {HourSystem::Italian, 18, 23.44, 0.4178, -1.8759},   {HourSystem::Italian, 18, 0, -0.5774, -1.1547},
        {HourSystem::Italian, 18, -23.44, -1.4110, -0.5505}, {HourSystem::Babylonian, 6, 0, -0.5774, -1.1547},
        {HourSystem::Babylonian, 6, -23.44, -0.0932, -0.3197},
    };
    for (const Worked& w : worked) {
        SCOPED_TRACE(std::to_string(w.hour) + " at " + std::to_string(w.declinationDeg));
        // The formula of this test gives the published figures...
        const double phi = rad(45), delta = rad(w.declinationDeg);
        const double h = w.system == HourSystem::Italian ? italian(w.hour, phi, delta) : babylonian(w.hour, phi, delta);
        const MeeusPoint m = meeus(phi, rad(30), h, delta);
        EXPECT_NEAR(m.x, w.x, 0.5e-4);
        EXPECT_NEAR(m.y, w.y, 0.5e-4);
        // ...and the model gives them too.
        const auto hour = historicHourAngle(w.system, w.hour, wall.latitudeRad, delta);
        ASSERT_TRUE(hour);
        const ShadowSample s = wallShadow(wall, *hour, delta);
        ASSERT_TRUE(s.point);
        EXPECT_NEAR(s.point->x, w.x, 0.5e-4);
        EXPECT_NEAR(s.point->y, w.y, 0.5e-4);
    }
    // Where the lines meet the horizon line: Italian 18 at -2.1706,
    // Babylonian 6 at 0.0921, from any two of their points.
    const HistoricLine i18 = historicLine(wall, HourSystem::Italian, 18, solstices);
    const HistoricLine b6 = historicLine(wall, HourSystem::Babylonian, 6, solstices);
    EXPECT_NEAR(crossingOfHorizon(i18.samples.front().shadow.point.value(), i18.samples.back().shadow.point.value()),
                -2.1706, 0.5e-4);
    EXPECT_NEAR(crossingOfHorizon(b6.litParts.front().front(), b6.litParts.front().back()), 0.0921, 0.5e-4);
}

// Every sample of every line, against the textbook at the sample's own
// declination: the point to 1e-9 of its size, and the lit flag.
TEST(HistoricHours, EverySampleIsTheTextbooksShadowWithItsLitFlag) {
    for (const Site& site : sites) {
        SCOPED_TRACE(site.name);
        const WallSite wall = wallOf(site);
        const double phi = rad(site.latitudeDeg), d = rad(site.declinationDeg);
        int checked = 0;
        for (const HistoricLine& line : historicLines(wall, {HourSystem::Italian, HourSystem::Babylonian}, solstices)) {
            for (const DeclinationSample& s : line.samples) {
                const double delta = static_cast<double>(s.declinationRad);
                const double h = line.system == HourSystem::Italian ? italian(line.hour, phi, delta)
                                                                    : babylonian(line.hour, phi, delta);
                const MeeusPoint m = meeus(phi, d, h, delta);
                // Where acos is ill-conditioned (near a polar day's edge) or
                // the sun grazes the wall, the textbook's double has few digits.
                const double c = std::tan(phi) * std::tan(delta);
                if (!s.shadow.point || std::fabs(m.q) < 1e-6 || 1 - c * c < 1e-6) continue;
                const double size = std::max(1.0, std::hypot(m.x, m.y)) * site.gnomonCm;
                EXPECT_NEAR(s.shadow.point->x, m.x * site.gnomonCm, 1e-9 * size);
                EXPECT_NEAR(s.shadow.point->y, m.y * site.gnomonCm, 1e-9 * size);
                // Away from the lit ends, where the textbook's double decides.
                if (std::fabs(altitudeSine(phi, h, delta)) > 1e-9 && std::fabs(m.q) > 1e-9) {
                    EXPECT_EQ(s.shadow.lit, altitudeSine(phi, h, delta) > 0 && m.q > 0) << line.hour;
                }
                ++checked;
            }
        }
        EXPECT_GT(checked, 1000);
    }
}

// The Italian and Babylonian lines are straight: every sample within six
// gnomon lengths of the foot lies on the line through the lit part's ends
// to 1e-9 gnomon lengths. The samples of polar days and nights are left out.
TEST(HistoricHours, ItalianAndBabylonianSamplesAreCollinear) {
    for (const Site& site : sites) {
        SCOPED_TRACE(site.name);
        const WallSite wall = wallOf(site);
        const double reach = 6 * site.gnomonCm;
        int lines = 0;
        for (const HistoricLine& line : historicLines(wall, {HourSystem::Italian, HourSystem::Babylonian}, solstices)) {
            for (const Piece& part : line.litParts) {
                ASSERT_EQ(part.size(), 2u);
                ++lines;
                for (const DeclinationSample& s : line.samples) {
                    if (!s.shadow.point || std::fabs(s.shadow.point->x) > reach || std::fabs(s.shadow.point->y) > reach)
                        continue;
                    EXPECT_LT(distanceToLine(*s.shadow.point, part.front(), part.back()), 1e-9 * site.gnomonCm)
                        << namesOf(line.system).prefix << line.hour;
                }
            }
            if (site.latitudeDeg == 70) {
                for (const DeclinationSample& s : line.samples)
                    EXPECT_LE(std::fabs(s.declinationRad), rad(20) + 1e-12) << "a polar day's sample";
            }
        }
        EXPECT_GT(lines, 10);
    }
}

// The lit parts end where the sun leaves the wall, or at the span's or the
// polar day's edge. At the horizon the sun's shadow lies on the horizontal
// through the foot (y = 0): the end lies within 0.01 mm of it. Along the
// wall's plane the shadow runs off: the end lies far out. A hair beyond the
// polar day's edge the day has no sunrise or sunset.
TEST(HistoricHours, TheLitPartsEndWhereTheLightEnds) {
    for (const Site& site : sites) {
        SCOPED_TRACE(site.name);
        const WallSite wall = wallOf(site);
        const double phi = rad(site.latitudeDeg);
        int horizonEnds = 0;
        for (const HistoricLine& line : historicLines(wall, {HourSystem::Italian, HourSystem::Babylonian, HourSystem::Temporary},
                                                      solstices)) {
            for (const Piece& part : line.litParts) {
                for (const WallPoint* end : {&part.front(), &part.back()}) {
                    // The end's declination: the sample with that point.
                    std::optional<long double> found;
                    for (const DeclinationSample& s : line.samples)
                        if (s.shadow.point && s.shadow.point->x == end->x && s.shadow.point->y == end->y)
                            found = s.declinationRad;
                    const double far = 100 * site.gnomonCm;
                    // A straight line's end thrown past 1000 gnomon lengths is
                    // brought back along it to there.
                    if (!found) {
                        EXPECT_GT(std::hypot(end->x, end->y), 999 * site.gnomonCm);
                        continue;
                    }
                    const double delta = static_cast<double>(*found);
                    const bool spanEnd = std::fabs(std::fabs(delta) - rad(23.44)) < 1e-15;
                    const bool polarEdge = std::fabs(std::tan(phi) * std::tan(delta + 1e-9)) > 1 ||
                                           std::fabs(std::tan(phi) * std::tan(delta - 1e-9)) > 1;
                    const bool horizon = std::fabs(end->y) < 0.001;
                    const bool wallPlane = std::hypot(end->x, end->y) > far;
                    horizonEnds += horizon;
                    EXPECT_TRUE(spanEnd || polarEdge || horizon || wallPlane)
                        << namesOf(line.system).prefix << line.hour << " ends at " << delta << ": " << end->x << ", " << end->y;
                }
            }
        }
        if (site.latitudeDeg != 70) {
            EXPECT_GT(horizonEnds, 0);
        }
    }
}

// The classical construction: the Italian line I runs through the
// equinoctial point of local time I - 6 and the horizon point of I / 2; the
// Babylonian line B through those of B + 6 and 12 + B / 2. The modern hour
// line of a local time, from two textbook points, meets the horizon line
// (y = 0) at its horizon point.
TEST(HistoricHours, ItalianAndBabylonianLinesPassThroughTheirConstructionPoints) {
    const double local = 15;  // degrees of hour angle per hour
    for (const Site& site : sites) {
        if (site.latitudeDeg == 70) continue;  // construction of a temperate wall
        SCOPED_TRACE(site.name);
        const WallSite wall = wallOf(site);
        const double phi = rad(site.latitudeDeg), d = rad(site.declinationDeg);
        auto equinoctialPoint = [&](double hours) {
            const MeeusPoint m = meeus(phi, d, rad(local * (hours - 12)), 0);
            return WallPoint{m.x * site.gnomonCm, m.y * site.gnomonCm};
        };
        auto horizonPoint = [&](double hours) {
            const double h = rad(local * (hours - 12));
            const MeeusPoint a = meeus(phi, d, h, rad(-10)), b = meeus(phi, d, h, rad(10));
            return WallPoint{crossingOfHorizon({a.x, a.y}, {b.x, b.y}) * site.gnomonCm, 0};
        };
        int checked = 0;
        for (const HistoricLine& line : historicLines(wall, {HourSystem::Italian, HourSystem::Babylonian}, solstices)) {
            if (line.litParts.empty()) continue;
            const WallPoint a = line.litParts.front().front(), b = line.litParts.front().back();
            const bool it = line.system == HourSystem::Italian;
            const WallPoint points[] = {equinoctialPoint(it ? line.hour - 6 : line.hour + 6),
                                        horizonPoint(it ? line.hour / 2.0 : 12 + line.hour / 2.0)};
            for (const WallPoint& p : points) {
                // Points far out are where the dial cannot hold them.
                if (std::hypot(p.x, p.y) > 20 * site.gnomonCm || std::hypot(a.x - b.x, a.y - b.y) < 0.1 * site.gnomonCm) continue;
                EXPECT_LT(distanceToLine(p, a, b), 1e-9 * site.gnomonCm * std::max(1.0, std::hypot(p.x, p.y) / site.gnomonCm))
                    << namesOf(line.system).prefix << line.hour;
                ++checked;
            }
        }
        EXPECT_GT(checked, 10);
    }
}

// The sun of Italian hour I on a day of declination δ and that of Babylonian
// hour I on the day of -δ stand at opposite points of the sky, which cast
// one shadow point: the two lines lie on one wall line. Only one of two
// opposite suns can light the wall, so each has its own segment of it.
TEST(HistoricHours, ItalianAndBabylonianOfOneNumberShareAWallLineOnSegmentsOfTheirOwn) {
    int shared = 0;  // on a wall that the sun lights both ways round
    for (const Site& site : sites) {
        SCOPED_TRACE(site.name);
        const WallSite wall = wallOf(site);
        for (int hour = 1; hour <= 23; ++hour) {
            const HistoricLine it = historicLine(wall, HourSystem::Italian, hour, solstices);
            const HistoricLine bab = historicLine(wall, HourSystem::Babylonian, hour, solstices);
            if (it.litParts.empty() || bab.litParts.empty()) continue;
            const WallPoint a = it.litParts.front().front(), b = it.litParts.front().back();
            const double length = std::hypot(b.x - a.x, b.y - a.y);
            if (length < 0.1 * site.gnomonCm) continue;
            const double ux = (b.x - a.x) / length, uy = (b.y - a.y) / length;
            // Where a point lies along the Italian segment, from a.
            auto along = [&](WallPoint p) { return (p.x - a.x) * ux + (p.y - a.y) * uy; };
            for (const Piece& part : bab.litParts) {
                for (const WallPoint& p : part) {
                    if (std::hypot(p.x, p.y) > 6 * site.gnomonCm) continue;
                    EXPECT_LT(distanceToLine(p, a, b), 1e-9 * site.gnomonCm) << hour;
                }
                // Disjoint: the Babylonian part lies beyond the Italian one's ends.
                const double lowB = std::min(along(part.front()), along(part.back()));
                const double highB = std::max(along(part.front()), along(part.back()));
                for (const Piece& itPart : it.litParts) {
                    const double lowI = std::min(along(itPart.front()), along(itPart.back()));
                    const double highI = std::max(along(itPart.front()), along(itPart.back()));
                    EXPECT_TRUE(highB <= lowI + 1e-6 * site.gnomonCm || lowB >= highI - 1e-6 * site.gnomonCm)
                        << hour << ": [" << lowB << ", " << highB << "] and [" << lowI << ", " << highI << "]";
                }
            }
            ++shared;
        }
    }
    EXPECT_GT(shared, 3);
}

// The sixth temporary hour is noon every day: its points lie on the noon
// line of local time, and each temporary curve's polyline keeps within
// 0.1 mm of the textbook's curve where it is drawn.
TEST(HistoricHours, TemporaryHoursTheSixthOnTheNoonLineTheCurvesWithinATenthOfAMillimetre) {
    for (const Site& site : sites) {
        SCOPED_TRACE(site.name);
        const WallSite wall = wallOf(site);
        const double phi = rad(site.latitudeDeg), d = rad(site.declinationDeg);
        const HistoricLine sixth = historicLine(wall, HourSystem::Temporary, 6, solstices);
        const MeeusPoint a = meeus(phi, d, 0, rad(-10)), b = meeus(phi, d, 0, rad(10));
        for (const DeclinationSample& s : sixth.samples) {
            if (!s.shadow.point) continue;
            const double size = std::max(1.0, std::hypot(s.shadow.point->x, s.shadow.point->y));
            EXPECT_LT(distanceToLine(*s.shadow.point, {a.x * site.gnomonCm, a.y * site.gnomonCm},
                                     {b.x * site.gnomonCm, b.y * site.gnomonCm}),
                      1e-9 * size);
        }
        for (const HistoricLine& line : historicLines(wall, {HourSystem::Temporary}, solstices)) {
            // The textbook's lit curve, densely, against the polylines.
            for (double delta = -rad(23.44); delta <= rad(23.44); delta += rad(0.01)) {
                const double h0 = sunset(phi, delta);
                if (std::isnan(h0)) continue;
                const double h = -h0 + line.hour * h0 / 6;
                const MeeusPoint m = meeus(phi, d, h, delta);
                const WallPoint p{m.x * site.gnomonCm, m.y * site.gnomonCm};
                if (m.q <= 0 || altitudeSine(phi, h, delta) <= 0 || std::fabs(p.x) > 6 * site.gnomonCm ||
                    std::fabs(p.y) > 6 * site.gnomonCm) {
                    continue;
                }
                double nearest = INFINITY;
                for (const Piece& part : line.litParts) {
                    for (std::size_t i = 1; i < part.size(); ++i) {
                        const WallPoint u = part[i - 1], v = part[i];
                        const double dx = v.x - u.x, dy = v.y - u.y, len2 = dx * dx + dy * dy;
                        const double t = len2 == 0 ? 0 : std::clamp(((p.x - u.x) * dx + (p.y - u.y) * dy) / len2, 0.0, 1.0);
                        nearest = std::min(nearest, std::hypot(p.x - u.x - t * dx, p.y - u.y - t * dy));
                    }
                }
                EXPECT_LT(nearest, temporaryToleranceCm) << line.hour << " at " << delta;
            }
        }
    }
}

// At 52° of latitude the temporary curves leave their chords by up to
// about 0.017 gnomon lengths: curves, not lines.
TEST(HistoricHours, TemporaryHoursAreCurves) {
    const WallSite wall = wallOf({"52 N, South", 52, 0, 1});
    double largest = 0;
    for (const HistoricLine& line : historicLines(wall, {HourSystem::Temporary}, solstices)) {
        for (const Piece& part : line.litParts) {
            for (const WallPoint& p : part) largest = std::max(largest, distanceToLine(p, part.front(), part.back()));
        }
    }
    EXPECT_GT(largest, 0.01);
    EXPECT_LT(largest, 0.03);
}

}  // namespace
}  // namespace meridiana
