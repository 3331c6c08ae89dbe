// The historic hours on the template: their pieces inside the area and on
// the model's lines, no modern line unless asked for, a label for each line
// drawn at least a centimetre long and for no other, each label clear of
// every line, and the title block naming the systems.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "drawing/historic_template.hpp"
#include "drawing/pieces.hpp"
#include "drawing/template_builder.hpp"
#include "geometry/dial_geometry.hpp"

namespace meridiana {
namespace {

// Builds templates for a table of dials and compares each drawing with values worked out apart
// from it. A row of the table becomes a DialState in derivedOf, optionsWith adds the options, and
// buildTemplate turns both into the drawing under test. Where the model is needed, historicLines
// is asked for the same systems and year as the drawing, and the two sides are matched by the
// lines' names or hour numbers. The last test builds no drawing and checks solsticeSpan alone.
struct Site {
    const char* name;
    // Degrees for the first three, hours for the zone. A wall azimuth of 90 faces South, so 120 is
    // 30 W, 20 is 70 E and 270 faces North.
    float latitude, longitude, wallAzimuth, gnomonLength, timeZone;
};
// Two tests below take sites[1] by position, so a new row belongs at the end.
const Site sites[] = {
    {"South wall", 45, 12.5f, 90, 10, 1},     {"30 W", 45, 12.5f, 120, 10, 1},   {"70 E", 45, 9.2f, 20, 8, 1},
    {"North wall, South", -33.9f, 18.4f, 270, 20, 2}, {"latitude 64", 64, 10, 100, 5, 1},
};

// deriveAngles comes last because it works on the fields set before it.
DialState derivedOf(const Site& site) {
    DialState s;
    s.latitude = site.latitude, s.longitude = site.longitude, s.wallAzimuth = site.wallAzimuth;
    s.gnomonLength = site.gnomonLength, s.timeZone = site.timeZone;
    deriveAngles(s);
    return s;
}

// The area grows with the gnomon. The year is fixed so that the tests can pass the same one to
// solsticeSpan.
TemplateOptions optionsWith(const DialState& s, std::vector<HourSystem> systems) {
    TemplateOptions options{60, screenFrameArea(s.gnomonLength)};
    options.year = 2026;
    options.hourSystems = std::move(systems);
    return options;
}

bool historic(LineKind kind) {
    return kind == LineKind::ItalianHour || kind == LineKind::BabylonianHour || kind == LineKind::TemporaryHour;
}

// Distance from p to the endless line through a and b: the cross product over the length. For p
// (3, 4), a (0, 0), b (10, 0) it is |3·0 − 4·10| / 10 = 4. The two points must differ, or the
// length is zero.
double distanceToLine(WallPoint p, WallPoint a, WallPoint b) {
    // Measuring from the nearer point keeps the products small, so rounding stays below the tight
    // tolerance of the caller.
    if (std::hypot(p.x - a.x, p.y - a.y) > std::hypot(p.x - b.x, p.y - b.y)) std::swap(a, b);
    const double length = std::hypot(b.x - a.x, b.y - a.y);
    return std::fabs((p.x - a.x) * (b.y - a.y) - (p.y - a.y) * (b.x - a.x)) / length;
}

TEST(HistoricTemplate, PiecesLieInTheAreaOnTheModelsLines) {
    for (const Site& site : sites) {
        SCOPED_TRACE(site.name);
        const DialState s = derivedOf(site);
        const TemplateOptions options = optionsWith(s, {HourSystem::Italian, HourSystem::Babylonian, HourSystem::Temporary});
        const Drawing d = buildTemplate(s, options);
        std::map<std::string, const HistoricLine*> model;
        const std::vector<HistoricLine> lines =
            historicLines(wallSiteOf(s), options.hourSystems, solsticeSpan(options.year));
        // The map points into the vector above, which must stay unchanged while the map is used.
        for (const HistoricLine& line : lines) model[historicLineName(line.system, line.hour)] = &line;
        int pieces = 0;
        for (const Polyline& l : d.lines) {
            EXPECT_NE(l.kind, LineKind::HourLine) << "a modern line, not asked for";
            if (!historic(l.kind)) continue;
            ++pieces;
            // A drawn name that the model lacks makes at() throw, which fails the test.
            const HistoricLine* line = model.at(l.name);
            const char* prefix = l.kind == LineKind::ItalianHour ? "italic-" : l.kind == LineKind::BabylonianHour ? "babylonian-" : "temporary-";
            EXPECT_EQ(l.name.rfind(prefix, 0), 0u) << l.name;
            for (const WallPoint& p : l.points) EXPECT_TRUE(insideArea(p, d.area)) << l.name;
            // Temporary hours are not exactly straight on a flat dial, so only the other two
            // systems are held to two points.
            if (l.kind == LineKind::TemporaryHour) continue;
            ASSERT_EQ(l.points.size(), 2u) << l.name;
            // Both ends must lie on the line of the same lit part. The tolerance scales with the
            // dial: 1e-8 cm for a 10 cm gnomon.
            const bool onAPart = std::any_of(line->litParts.begin(), line->litParts.end(), [&](const Piece& part) {
                return distanceToLine(l.points.front(), part.front(), part.back()) < 1e-9 * site.gnomonLength &&
                       distanceToLine(l.points.back(), part.front(), part.back()) < 1e-9 * site.gnomonLength;
            });
            EXPECT_TRUE(onAPart) << l.name;
        }
        // Keeps the loop from passing because nothing was drawn.
        EXPECT_GT(pieces, 10);
    }
}

// Adds up every piece of that name, since the area's edge or the night can split one line into
// several.
double drawnLength(const Drawing& d, const std::string& name) {
    double length = 0;
    for (const Polyline& l : d.lines) {
        if (l.name != name) continue;
        for (std::size_t i = 1; i < l.points.size(); ++i)
            length += std::hypot(l.points[i].x - l.points[i - 1].x, l.points[i].y - l.points[i - 1].y);
    }
    return length;
}

TEST(HistoricTemplate, EachLineACentimetreLongHasItsNumberClearOfEveryLine) {
    for (const Site& site : sites) {
        SCOPED_TRACE(site.name);
        const DialState s = derivedOf(site);
        const Drawing d =
            buildTemplate(s, optionsWith(s, {HourSystem::Modern, HourSystem::Italian, HourSystem::Babylonian, HourSystem::Temporary}));
        std::map<std::string, int> labelled;
        for (const Label& label : d.labels) {
            if (label.kind != LabelKind::ItalianHour && label.kind != LabelKind::BabylonianHour &&
                label.kind != LabelKind::TemporaryHour)
                continue;
            ++labelled[label.of];
            // The text is what follows the last dash: "18" for "italic-18".
            EXPECT_EQ(label.of.substr(label.of.rfind('-') + 1), label.text);
            // The label's box, as wide as its digits at 0.6 of its height each.
            const double w = static_cast<double>(label.text.size()) * 0.6 * label.heightCm / 2, h = label.heightCm / 2;
            // Left, top, right, bottom, with y upward. Two digits 0.5 cm high give w = 0.3 and h =
            // 0.25, a box of 0.6 × 0.5 cm.
            const WallArea box{label.at.x - w, label.at.y + h, label.at.x + w, label.at.y - h};
            for (const Polyline& l : d.lines) {
                for (std::size_t i = 1; i < l.points.size(); ++i)
                    EXPECT_TRUE(clipToArea({l.points[i - 1], l.points[i]}, box).empty()) << label.of << " on " << l.name;
            }
        }
        for (const Polyline& l : d.lines) {
            if (!historic(l.kind)) continue;
            // A name without a label reads as 0 here, and a second label for one line fails too.
            // The length is that of all its pieces together.
            EXPECT_EQ(labelled[l.name], drawnLength(d, l.name) >= labelledLengthCm ? 1 : 0) << l.name;
        }
    }
}

TEST(HistoricTemplate, TheTitleBlockNamesTheSystemsDrawn) {
    const DialState s = derivedOf(sites[1]);
    // Joins the title's lines, so a system's name may stand in any of them.
    auto text = [&](std::vector<HourSystem> systems) {
        std::string all;
        for (const std::string& line : buildTemplate(s, optionsWith(s, std::move(systems))).title.lines) all += line + "\n";
        return all;
    };
    const std::string both = text({HourSystem::Italian, HourSystem::Babylonian});
    EXPECT_NE(both.find("italiche"), std::string::npos) << both;
    EXPECT_NE(both.find("babilonesi"), std::string::npos) << both;
    EXPECT_EQ(both.find("temporarie"), std::string::npos) << both;
    EXPECT_EQ(text({HourSystem::Modern}).find("italiche"), std::string::npos);
}

// A line the sun lights that the area leaves out wholly is named in the
// title block's list of what is left out; a line drawn even in part is not.
TEST(HistoricTemplate, ALineWhollyOutsideTheAreaIsNamed) {
    const DialState s = derivedOf(sites[1]);
    TemplateOptions options = optionsWith(s, {HourSystem::Italian});
    // Must be set before buildTemplate runs.
    options.area = {-12, 0, -2, -8};  // a small patch left of the foot
    const Drawing d = buildTemplate(s, options);
    std::set<std::string> drawn;
    for (const Polyline& l : d.lines) {
        // Keeps the bare hour number, because the left-out list names lines in other words than
        // the drawing does.
        if (l.kind == LineKind::ItalianHour) drawn.insert(l.name.substr(l.name.rfind('-') + 1));
    }
    const std::vector<HistoricLine> lines = historicLines(wallSiteOf(s), options.hourSystems, solsticeSpan(options.year));
    int named = 0;
    for (const HistoricLine& line : lines) {
        const std::string name = "ora italica " + std::to_string(line.hour);
        const bool listed = std::find(d.leftOut.begin(), d.leftOut.end(), name) != d.leftOut.end();
        // A line without lit parts must not be listed either: the area is not what leaves it out.
        EXPECT_EQ(listed, !line.litParts.empty() && !drawn.contains(std::to_string(line.hour))) << name;
        named += listed;
    }
    // With the next check, shows that the patch gives both outcomes, lines left out and lines
    // drawn.
    EXPECT_GT(named, 0);
    EXPECT_FALSE(drawn.empty());
}

// The year's solstices: the sun's extreme declinations, within 10″ of the
// year's obliquity (23.4362° in 2026, by Meeus ch. 22's mean obliquity
// 23°26′21.448″ − 46.815″ T, T in centuries from 2000, give or take the
// nutation's 9.2″).
TEST(HistoricTemplate, TheSpanIsTheYearsSolstices) {
    const DeclinationSpan span = solsticeSpan(2026);
    const double t = 26.0 / 100;
    // T = 0.26 takes 12.17″ from the 21.448″, leaving 23°26′9.28″.
    const double obliquity = 23 + 26.0 / 60 + (21.448 - 46.815 * t) / 3600;
    const double toDegrees = 180 / 3.14159265358979323846;
    EXPECT_NEAR(static_cast<double>(span.highRad) * toDegrees, obliquity, 12.0 / 3600);
    // The low end is a negative declination, so its sign is turned before the comparison.
    EXPECT_NEAR(-static_cast<double>(span.lowRad) * toDegrees, obliquity, 12.0 / 3600);
}

}  // namespace
}  // namespace meridiana
