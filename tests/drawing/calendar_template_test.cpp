// The analemmas and the calendar's date lines of a template against the sun
// found another way: the shadow of the gnomon's tip from the sun's direction
// vector in the wall's frame, in double, with the declination and the hour
// angle of the solar model (checked on its own against the book's examples).
// Every drawn vertex is such a shadow, of a sun that reaches the wall.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>
#include <string>
#include <vector>

#include "drawing/calendar_curves.hpp"
#include "drawing/template_builder.hpp"
#include "geometry/solar_model.hpp"
#include "support/reference_sites.hpp"
#include "support/textbook_sun.hpp"

namespace meridiana {
namespace {

constexpr double toRad = std::numbers::pi / 180;
constexpr int year = 2026;

using Site = testing::Entry;
// A South wall on its zone's meridian, a wall facing South-South-East off
// its meridian, and a wall facing North in the southern hemisphere.
const Site sites[] = {{45, 15, 90, 10, 1}, {41.9f, 12.5f, 60, 20, 1}, {-33.9f, 18.4f, 270, 20, 2}};

struct Shadow {
    double x, y;
    bool lit;
};

// The sun's unit vector (East, North, up) from the declination and the hour
// angle; its components along the wall's X (the azimuth of its base line)
// and along its outward normal (that azimuth + 90°); the tip's shadow where
// the ray through it meets the wall.
Shadow shadowOf(const Site& site, double declinationDeg, double hourAngleDeg) {
    const double phi = site.latitude * toRad, wall = site.wallAzimuth * toRad;
    const double d = declinationDeg * toRad, h = hourAngleDeg * toRad;
    const double east = -std::cos(d) * std::sin(h);
    const double north = std::sin(d) * std::cos(phi) - std::cos(d) * std::cos(h) * std::sin(phi);
    const double up = std::sin(d) * std::sin(phi) + std::cos(d) * std::cos(h) * std::cos(phi);
    const double along = east * std::sin(wall) + north * std::cos(wall);
    const double out = east * std::cos(wall) - north * std::sin(wall);
    return {-site.gnomonLength * along / out, -site.gnomonLength * up / out, up > 0 && out > 0};
}

Drawing templateOf(const Site& site, bool meanTime, DateLineSet dateLines) {
    TemplateOptions options{60, screenFrameArea(site.gnomonLength)};
    options.meanTime = meanTime;
    options.year = year;
    options.dateLines = dateLines;
    return buildTemplate(testing::derived(site), options);
}

double meanSunHourAngle(const Site& site, double clockTime) {
    return (clockTime - 12 - site.timeZone) * 15 + site.longitude;
}

bool onEdge(const WallPoint& p, const WallArea& a) {
    return p.x == a.left || p.x == a.right || p.y == a.top || p.y == a.bottom;
}

// Each vertex inside the area lies, seen from the gnomon's tip, within
// 5e-4 rad (0.03°) of a lit shadow of the curve (only lit ones count: on the
// equinox line a sun below the horizon and behind the wall casts the same
// points as the sun opposite). The dial's numeric model takes the sun's
// azimuth as the arc cosine of a single: next to the meridian, where that
// cosine is near -1, it is good to about 3.5e-4 rad.
constexpr double angularTolerance = 5e-4;

int expectLitShadows(const Drawing& d, float gnomonLength, LineKind kind, const std::string& name,
                      const std::vector<Shadow>& shadows) {
    int vertices = 0;
    for (const Polyline& line : d.lines) {
        if (line.kind != kind || line.name != name) continue;
        for (const WallPoint& p : line.points) {
            if (onEdge(p, d.area)) continue;
            double nearest = INFINITY;
            for (const Shadow& s : shadows) {
                if (s.lit) nearest = std::min(nearest, std::hypot(s.x - p.x, s.y - p.y));
            }
            const double fromTip = std::hypot(p.x, p.y, static_cast<double>(gnomonLength));
            EXPECT_LT(nearest, angularTolerance * fromTip) << name << " " << p.x << " " << p.y;
            ++vertices;
        }
    }
    return vertices;
}

// Each vertex of a curve of one declination (or one hour angle) inside the
// area is the shadow of a sun above the horizon whose declination (or hour
// angle), found back from the vertex seen from the tip, is the curve's
// within angularTolerance: the samples and the lit ends between them alike.
struct Along {
    bool hourAngle;  // the curve keeps its hour angle; else its declination
    double degrees;
};
int expectOnCurve(const Drawing& d, const Site& site, const std::string& name, Along along) {
    int vertices = 0;
    for (const Polyline& line : d.lines) {
        if (line.name != name) continue;
        for (const WallPoint& p : line.points) {
            if (onEdge(p, d.area)) continue;
            const testing::SunOfPoint sun = testing::sunOfPoint(site, p.x, p.y);
            EXPECT_TRUE(sun.lit || std::fabs(p.y) < 1e-3 * site.gnomonLength) << name << " " << p.x << " " << p.y;
            const double found = along.hourAngle ? std::remainder(sun.hourAngleDeg - along.degrees, 360.0) + along.degrees
                                                 : sun.declinationDeg;
            EXPECT_NEAR(found, along.degrees, angularTolerance / toRad) << name << " " << p.x << " " << p.y;
            ++vertices;
        }
    }
    return vertices;
}

TEST(CalendarTemplate, AnalemmaVerticesAreLitShadowsOfTheirClockTime) {
    for (const Site& site : sites) {
        SCOPED_TRACE(site.wallAzimuth);
        const Drawing d = templateOf(site, true, DateLineSet::Solstices);
        std::set<std::string> drawn;
        for (const Polyline& line : d.lines) {
            EXPECT_NE(line.kind, LineKind::HourLine);
            if (line.kind == LineKind::Analemma) drawn.insert(line.name);
        }
        EXPECT_TRUE(drawn.contains("hour-12"));
        for (const std::string& name : drawn) {
            const float clockTime = std::stof(name.substr(5));
            std::vector<Shadow> shadows;
            for (const CalendarDate& date : daysOfYear(year)) {
                const SunAtClock sun = sunAtClock(date, clockTime, site.timeZone);
                shadows.push_back(shadowOf(site, static_cast<double>(sun.place.declinationDeg),
                                           meanSunHourAngle(site, clockTime) + static_cast<double>(sun.hourAngleOffsetDeg)));
            }
            EXPECT_GT(expectLitShadows(d, site.gnomonLength, LineKind::Analemma, name, shadows), 0) << name;
        }
    }
}

TEST(CalendarTemplate, SignAndMonthLinesAreLitShadowsOfTheirDeclinations) {
    struct Case {
        DateLineSet set;
        std::size_t curves;
    };
    for (const Case c : {Case{DateLineSet::Signs, 7}, Case{DateLineSet::Months, 12}}) {
        for (const Site& site : sites) {
            SCOPED_TRACE(site.wallAzimuth);
            const Drawing d = templateOf(site, false, c.set);
            const std::vector<DayCurve> curves =
                c.set == DateLineSet::Signs ? signCurves(year) : monthCurves(year, site.timeZone);
            std::set<std::string> drawn;
            for (const Polyline& line : d.lines) {
                if (line.kind == LineKind::DateLine) drawn.insert(line.name);
            }
            // Every curve reaches the South wall; elsewhere some fall outside the area.
            if (&site == &sites[0]) {
                EXPECT_EQ(drawn.size(), c.curves);
            }
            for (const DayCurve& curve : curves) {
                const int vertices = expectOnCurve(d, site, curve.name, {false, static_cast<double>(curve.declinationDeg)});
                EXPECT_EQ(vertices > 0, drawn.contains(curve.name)) << curve.name;
            }
        }
    }
}

TEST(CalendarTemplate, TheNoonLineOnItsZonesMeridianIsWhereTheSunCastsIt) {
    // At 12 on a zone's meridian the hour angle is exactly 0, where the sun
    // stands due South below the declination of the latitude and due North
    // above it. A wall facing North at 34° South has its noon line all year;
    // a wall facing South at 10° North has it only while the noon sun is
    // South of the zenith (declination below 10°), and not after.
    struct Case {
        Site site;
        double lowestDeg, highestDeg;  // the declinations whose noon shadow is lit
    };
    const Case cases[] = {{{-34, 150, 270, 10, 10}, -23.44, 23.44}, {{10, 15, 90, 10, 1}, -23.44, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.site.latitude);
        // Down to 200 gnomons: near the zenith the noon shadow runs far down.
        TemplateOptions options{60, WallArea{-50, 20, 50, -2000}};
        options.year = year;
        const Drawing d = buildTemplate(testing::derived(c.site), options);
        for (int step = 0; step <= 940; ++step) {
            const double declination = -23.5 + step * 0.05;
            // The sun lights the noon line between the ends it allows.
            if (declination > c.lowestDeg + 0.01 && declination < c.highestDeg - 0.01) {
                EXPECT_TRUE(shadowOf(c.site, declination, 0).lit) << declination;
            }
        }
        const int vertices = expectOnCurve(d, c.site, "hour-12", {true, 0});
        // Sampled every 0.25° of declination, less what the area cuts off.
        EXPECT_GT(vertices, 20);
        for (const Polyline& l : d.lines) {
            if (l.name != "hour-12") continue;
            for (const WallPoint& p : l.points) {
                // Below the latitude's declination the noon shadow lies on
                // the noon line at y = -g / tan(latitude - declination) for a
                // wall facing the equator; above it, where it is lit, at
                // y = -g / tan(declination - latitude): y < 0 both ways.
                EXPECT_LT(p.y, 0) << p.x;
            }
        }
    }
}

// Labels as boxes of about 0.6 of their height per letter: none overlaps one
// placed before it.
void expectLabelsApart(const Drawing& d) {
    for (std::size_t i = 0; i < d.labels.size(); ++i) {
        const Label& a = d.labels[i];
        for (std::size_t j = 0; j < i; ++j) {
            const Label& b = d.labels[j];
            const double apartX =
                0.3 * (a.heightCm * static_cast<double>(a.text.size()) + b.heightCm * static_cast<double>(b.text.size()));
            const bool overlap =
                std::fabs(a.at.x - b.at.x) < apartX && std::fabs(a.at.y - b.at.y) < (a.heightCm + b.heightCm) / 2;
            EXPECT_FALSE(overlap) << a.text << " on " << b.text;
        }
    }
}

TEST(CalendarTemplate, TheDateLabelsOfNearDeclinationsDoNotOverlap) {
    // The first of January and of December, or Capricorn and the pair next to
    // it, have curves a few millimetres apart near the foot: their labels
    // must stay apart from each other and from every label before them.
    for (const DateLineSet set : {DateLineSet::Months, DateLineSet::Signs, DateLineSet::Solstices}) {
        for (const Site& site : sites) {
            SCOPED_TRACE(site.wallAzimuth);
            expectLabelsApart(templateOf(site, false, set));
        }
    }
}

TEST(CalendarTemplate, AnHourLabelNearTheFootLeavesTheFootsLabelClear) {
    // At 66° North a wall facing North-North-East has its evening analemmas
    // end next to the gnomon's foot.
    expectLabelsApart(templateOf({66, 0, 200, 10, 0}, true, DateLineSet::Signs));
}

TEST(CalendarTemplate, TheSignsDeclinationsAreTheEclipticsAndTheMonthsAreNamedInItalian) {
    // sin δ = sin ε · sin λ for λ = 270°, 300°, … 90°.
    const double signs[] = {-23.44, -20.15, -11.47, 0, 11.47, 20.15, 23.44};
    const std::vector<DayCurve> signCurvesOfYear = signCurves(year);
    ASSERT_EQ(signCurvesOfYear.size(), std::size(signs));
    for (std::size_t i = 0; i < std::size(signs); ++i)
        EXPECT_NEAR(static_cast<double>(signCurvesOfYear[i].declinationDeg), signs[i], 0.01) << signCurvesOfYear[i].name;
    const char* const abbreviations[] = {"gen", "feb", "mar", "apr", "mag", "giu",
                                         "lug", "ago", "set", "ott", "nov", "dic"};
    const std::vector<DayCurve> months = monthCurves(year, 1);
    ASSERT_EQ(months.size(), 12u);
    for (int m = 0; m < 12; ++m) {
        EXPECT_EQ(months[static_cast<std::size_t>(m)].label, abbreviations[m]);
    }
}

}  // namespace
}  // namespace meridiana
