// The template, in the order it is drawn: the gnomon's foot, the radial
// point, the substyle, the hour lines, the date lines, the title block.
#include "drawing/template_builder.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "core/fault.hpp"
#include "drawing/analemmas.hpp"
#include "drawing/calendar_curves.hpp"
#include "drawing/curves.hpp"
#include "drawing/dial_angles.hpp"
#include "drawing/pieces.hpp"
#include "drawing/title_block.hpp"
#include "geometry/dial_geometry.hpp"
#include "geometry/sun_on_date.hpp"

namespace meridiana {

namespace {

constexpr int minutesPerHour = 60;
constexpr int hoursInDay = 24;
// Hour labels: a share of the area's width, within readable limits.
constexpr double labelsPerAreaWidth = 100;
constexpr double minimumLabelCm = 0.5;
constexpr double maximumLabelCm = 3;
constexpr double minorLabelShare = 0.6;

double labelHeight(const WallArea& area) {
    return std::clamp(area.width() / labelsPerAreaWidth, minimumLabelCm, maximumLabelCm);
}

// A character's width as a share of the text's height, for a label's extent.
constexpr double characterWidthShare = 0.6;

double halfWidth(const std::string& text, double height) {
    return static_cast<double>(text.size()) * characterWidthShare * height / 2;
}

// A label's centre moved so that the whole label lies inside the area.
WallPoint keptInside(WallPoint at, const WallArea& area, double height, const std::string& text) {
    const double marginX = std::min(halfWidth(text, height) + height / 2, area.width() / 2);
    const double marginY = std::min(height, area.height() / 2);
    at.x = std::clamp(at.x, area.left + marginX, area.right - marginX);
    at.y = std::clamp(at.y, area.bottom + marginY, area.top - marginY);
    return at;
}

// Whether a label of this text and height centred there would overlap one
// already placed.
bool overlapsALabel(const std::vector<Label>& labels, WallPoint at, double height, const std::string& text) {
    return std::any_of(labels.begin(), labels.end(), [&](const Label& l) {
        return std::fabs(l.at.x - at.x) < halfWidth(l.text, l.heightCm) + halfWidth(text, height) &&
               std::fabs(l.at.y - at.y) < (l.heightCm + height) / 2;
    });
}

void addGnomonFoot(Drawing& d) {
    const WallPoint foot{0, 0};
    if (!insideArea(foot, d.area)) return;
    d.marks.push_back({MarkKind::GnomonFoot, foot});
    const double h = labelHeight(d.area) * minorLabelShare;
    d.labels.push_back({LabelKind::Mark, keptInside({foot.x + 6 * h, foot.y - h}, d.area, h, "piede dello gnomone"), "piede dello gnomone", h});
}

void addRadialPoint(Drawing& d, const DialAngles& angles) {
    if (!angles.radialPoint || !insideArea(*angles.radialPoint, d.area)) return;
    const WallPoint at = *angles.radialPoint;
    d.marks.push_back({MarkKind::RadialPoint, at});
    const double h = labelHeight(d.area) * minorLabelShare;
    d.labels.push_back({LabelKind::Mark, keptInside({at.x + 5 * h, at.y + h}, d.area, h, "punto radiale"), "punto radiale", h});
}

// The line through the foot along the substyle, across the whole area.
void addSubstyle(Drawing& d, const DialAngles& angles) {
    if (!angles.substyleDirection) return;
    const WallArea& a = d.area;
    const double reach = 2 * (std::fabs(a.left) + std::fabs(a.right) + std::fabs(a.top) + std::fabs(a.bottom));
    const WallPoint u = *angles.substyleDirection;
    const Piece line{{-u.x * reach, -u.y * reach}, {u.x * reach, u.y * reach}};
    for (Piece& piece : clipToArea(line, a)) d.lines.push_back({LineKind::Substyle, "substyle-line", true, std::move(piece)});
}

// Where a label of an hour line goes: a height beyond this end, along the
// line's last segment.
WallPoint beyondEnd(const WallPoint& end, const WallPoint& before, double h) {
    const double dx = end.x - before.x, dy = end.y - before.y;
    const double length = std::hypot(dx, dy);
    return length > 0 ? WallPoint{end.x + dx / length * h, end.y + dy / length * h} : end;
}

// The label of an hour line beyond the end of its drawn part farthest from
// the gnomon's foot, or, where that would overlap a label placed before (the
// foot's own, near which a short line may end), beyond the nearest end.
void labelHourLine(Drawing& d, std::size_t firstPiece, const std::string& text) {
    using End = std::pair<const WallPoint*, const WallPoint*>;  // the end, the point before it
    End farthest{nullptr, nullptr}, nearest{nullptr, nullptr};
    double farthestR = -1, nearestR = INFINITY;
    for (std::size_t i = firstPiece; i < d.lines.size(); ++i) {
        const auto& p = d.lines[i].points;
        for (const End& e : {End{&p.front(), &p[1]}, End{&p.back(), &p[p.size() - 2]}}) {
            const double r = std::hypot(e.first->x, e.first->y);
            if (r > farthestR) farthestR = r, farthest = e;
            if (r < nearestR) nearestR = r, nearest = e;
        }
    }
    if (!farthest.first) return;
    const double h = labelHeight(d.area);
    WallPoint at = keptInside(beyondEnd(*farthest.first, *farthest.second, h), d.area, h, text);
    if (overlapsALabel(d.labels, at, h, text)) {
        const WallPoint other = keptInside(beyondEnd(*nearest.first, *nearest.second, h), d.area, h, text);
        if (!overlapsALabel(d.labels, other, h, text)) at = other;
    }
    d.labels.push_back({LabelKind::Hour, at, text, h});
}

std::string hourText(float clockTime) {
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, clockTime);
    return std::string(text, result.ptr);
}

// A clock time's analemma: the branch the sun climbs solid, the other dashed.
void addAnalemma(Drawing& d, DialState& s, int year, SolsticeDays solstices, float clockTime) {
    const std::vector<ShadowSample> samples = analemmaSamples(s, year, clockTime);
    for (const AnalemmaBranch& branch : analemmaBranches(samples, solstices))
        addCurve(d, LineKind::Analemma, hourLineName(clockTime), branch.samples, branch.dashed);
}

void addHourLines(Drawing& d, DialState& s, const TemplateOptions& options) {
    const SolsticeDays solstices = options.meanTime ? solsticeDays(options.year, s.timeZone) : SolsticeDays{};
    for (int minutes = 0; minutes < hoursInDay * minutesPerHour; minutes += options.stepMinutes) {
        // Whole, half and quarter hours are exact singles.
        const float clockTime = static_cast<float>(minutes) / static_cast<float>(minutesPerHour);
        const bool whole = minutes % minutesPerHour == 0;
        const std::size_t firstPiece = d.lines.size();
        if (options.meanTime) {
            addAnalemma(d, s, options.year, solstices, clockTime);
        } else {
            const std::vector<ShadowSample> samples = hourLineSamples(s, clockTime);
            if (!withinTheDay(s)) continue;
            addCurve(d, whole ? LineKind::HourLine : LineKind::MinorHourLine, hourLineName(clockTime), samples);
        }
        if (whole) labelHourLine(d, firstPiece, hourText(clockTime));
    }
}

struct DateLine {
    float declinationRad;
    std::string name;
    std::string label;
};

struct SolsticeLine {
    float seasonIndex;  // the table's -1, 0, 1
    const char* name;
    const char* label;
};

// Named by the table's seasons; labelled by their dates, which hold in
// both hemispheres.
constexpr SolsticeLine solsticeLines[] = {
    {-1, "winter-solstice", "21 dicembre"},
    {0, "equinox", "21 marzo, 23 settembre"},
    {1, "summer-solstice", "21 giugno"},
};

// The curves of the set chosen: the table's three declinations, or the
// solar model's for the signs or the months.
std::vector<DateLine> dateLinesOf(DialState& s, const TemplateOptions& options) {
    std::vector<DateLine> lines;
    if (options.dateLines == DateLineSet::Solstices) {
        for (const SolsticeLine& line : solsticeLines) {
            s.seasonIndex = line.seasonIndex;
            seasonDeclination(s, SeasonNumbering::Table);
            lines.push_back({s.declinationRad, line.name, line.label});
        }
        return lines;
    }
    const std::vector<DayCurve> curves = options.dateLines == DateLineSet::Signs
                                             ? signCurves(options.year)
                                             : monthCurves(options.year, s.timeZone);
    for (const DayCurve& curve : curves) {
        storeDeclination(s, curve.declinationDeg);
        lines.push_back({s.declinationRad, curve.name, curve.label});
    }
    return lines;
}

void addDateLines(Drawing& d, DialState& s, const TemplateOptions& options) {
    const double h = labelHeight(d.area) * minorLabelShare;
    for (const DateLine& line : dateLinesOf(s, options)) {
        const std::size_t firstPiece = d.lines.size();
        addCurve(d, LineKind::DateLine, line.name, dateLineSamples(s, line.declinationRad));
        // Above the curve, just left of its right end; where a curve of a
        // near declination put its label there already, by its left end, or
        // below either end.
        const WallPoint *right = nullptr, *left = nullptr;
        for (std::size_t i = firstPiece; i < d.lines.size(); ++i) {
            for (const WallPoint& p : d.lines[i].points) {
                if (!right || p.x > right->x) right = &p;
                if (!left || p.x < left->x) left = &p;
            }
        }
        if (!right) continue;
        const std::string& text = line.label;
        const double offset = halfWidth(text, h) + h;
        const WallPoint candidates[] = {{right->x - offset, right->y + h}, {left->x + offset, left->y + h},
                                        {right->x - offset, right->y - h}, {left->x + offset, left->y - h}};
        WallPoint at = keptInside(candidates[0], d.area, h, text);
        for (const WallPoint& candidate : candidates) {
            const WallPoint inside = keptInside(candidate, d.area, h, text);
            if (!overlapsALabel(d.labels, inside, h, text)) {
                at = inside;
                break;
            }
        }
        d.labels.push_back({LabelKind::Date, at, text, h});
    }
}

}  // namespace

std::string hourLineName(float clockTime) { return "hour-" + hourText(clockTime); }

Drawing buildTemplate(DialState s, const TemplateOptions& options) {
    Drawing d;
    d.area = options.area;
    const DialAngles angles = dialAngles(s);
    addGnomonFoot(d);
    addRadialPoint(d, angles);
    addSubstyle(d, angles);
    addHourLines(d, s, options);
    addDateLines(d, s, options);
    d.title = placeTitleBlock(titleLines(s, angles, options), d);
    return d;
}

}  // namespace meridiana
