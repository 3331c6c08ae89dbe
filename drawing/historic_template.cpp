#include "drawing/historic_template.hpp"

#include <algorithm>
#include <cmath>

#include "core/translation.hpp"
#include "drawing/pieces.hpp"
#include "drawing/template_labels.hpp"
#include "drawing/template_style.hpp"
#include "format/text_width.hpp"
#include "geometry/solstices.hpp"
#include "geometry/sun_on_wall_vector.hpp"

namespace meridiana {

namespace {

// The kinds of a historic system's lines and labels.
LineKind lineKindOf(HourSystem system) {
    switch (system) {
        case HourSystem::Babylonian: return LineKind::BabylonianHour;
        case HourSystem::Temporary: return LineKind::TemporaryHour;
        default: return LineKind::ItalianHour;
    }
}
LabelKind labelKindOf(HourSystem system) {
    switch (system) {
        case HourSystem::Babylonian: return LabelKind::BabylonianHour;
        case HourSystem::Temporary: return LabelKind::TemporaryHour;
        default: return LabelKind::ItalianHour;
    }
}

// How the title block names a line that the area leaves out.
const char* leftOutName(HourSystem system) {
    switch (system) {
        case HourSystem::Babylonian: return N_("ora babilonese %s");
        case HourSystem::Temporary: return N_("ora temporaria %s");
        default: return N_("ora italica %s");
    }
}

double lengthOf(const Piece& piece) {
    double length = 0;
    for (std::size_t i = 1; i < piece.size(); ++i)
        length += std::hypot(piece[i].x - piece[i - 1].x, piece[i].y - piece[i - 1].y);
    return length;
}

// --- Where a label is free ---------------------------------------------------

// A label's width by its bytes, as these labels have always been reckoned.
constexpr double characterWidthShare = labelCharacterShare;
constexpr double clearanceShare = 0.3;       // of the label's height, between it and its line

struct Box {
    double halfWidth, halfHeight;
    WallArea around(WallPoint c) const { return {c.x - halfWidth, c.y + halfHeight, c.x + halfWidth, c.y - halfHeight}; }
    // How far the box reaches from its centre along a unit direction.
    double reach(double ux, double uy) const { return halfWidth * std::fabs(ux) + halfHeight * std::fabs(uy); }
};

bool overlaps(const WallArea& a, const WallArea& b) {
    return a.left < b.right && b.left < a.right && a.bottom < b.top && b.bottom < a.top;
}

// The drawn lines with the box round each, so that a label's place skips
// the lines far from it at once. The lines do not change while the labels
// are placed.
struct LineBoxes {
    std::vector<std::pair<WallArea, const Polyline*>> lines;
    explicit LineBoxes(const Drawing& d) {
        for (const Polyline& line : d.lines) {
            if (line.points.empty()) continue;
            WallArea box{line.points[0].x, line.points[0].y, line.points[0].x, line.points[0].y};
            for (const WallPoint& p : line.points) {
                box.left = std::min(box.left, p.x), box.right = std::max(box.right, p.x);
                box.bottom = std::min(box.bottom, p.y), box.top = std::max(box.top, p.y);
            }
            lines.push_back({box, &line});
        }
    }
};

bool touchesOrOverlaps(const WallArea& a, const WallArea& b) {
    return a.left <= b.right && b.left <= a.right && a.bottom <= b.top && b.bottom <= a.top;
}

// What a label there would touch: the lines it crosses, the labels it
// covers and the marks it hides, counted; outside the area it touches
// without end.
double touches(const Drawing& d, const LineBoxes& boxes, const WallArea& box) {
    if (box.left < d.area.left || box.right > d.area.right || box.bottom < d.area.bottom || box.top > d.area.top)
        return INFINITY;
    double count = 0;
    for (const auto& [around, line] : boxes.lines) {
        if (!touchesOrOverlaps(around, box)) continue;
        for (std::size_t i = 1; i < line->points.size(); ++i) {
            const WallPoint &a = line->points[i - 1], &b = line->points[i];
            if (std::max(a.x, b.x) < box.left || std::min(a.x, b.x) > box.right || std::max(a.y, b.y) < box.bottom ||
                std::min(a.y, b.y) > box.top)
                continue;
            if (!clipToArea({a, b}, box).empty()) ++count;
        }
    }
    for (const Label& l : d.labels) {
        const Box other{static_cast<double>(l.text.size()) * characterWidthShare * l.heightCm / 2, l.heightCm / 2};
        if (overlaps(box, other.around(l.at))) ++count;
    }
    const double markReachCm = style::footCrossArmMm / 10;
    for (const Mark& m : d.marks) {
        if (overlaps(box, {m.at.x - markReachCm, m.at.y + markReachCm, m.at.x + markReachCm, m.at.y - markReachCm})) ++count;
    }
    return count;
}

// The places tried for a line's label, best first: just beyond either end
// of its longest drawn part, then beside it on either side at points along
// it, nearest the ends first.
std::vector<WallPoint> candidatesFor(const Piece& part, const Box& box, double gap) {
    std::vector<WallPoint> places;
    const WallPoint a = part.front(), b = part.back();
    const double length = std::hypot(b.x - a.x, b.y - a.y);
    if (length == 0) return places;
    const double ux = (b.x - a.x) / length, uy = (b.y - a.y) / length;
    const double along = box.reach(ux, uy) + gap;
    places.push_back({b.x + ux * along, b.y + uy * along});
    places.push_back({a.x - ux * along, a.y - uy * along});
    const double total = lengthOf(part);
    // From the ends inward, a twentieth of the part at a time.
    constexpr int steps = 20;
    std::vector<double> shares;
    for (int k = 1; k < steps / 2; ++k) shares.insert(shares.end(), {1.0 - k / double(steps), k / double(steps)});
    shares.push_back(0.5);
    for (const double share : shares) {
        // The point at that share of the part's length, and its direction.
        double walked = 0;
        for (std::size_t i = 1; i < part.size(); ++i) {
            const WallPoint &p = part[i - 1], &q = part[i];
            const double step = std::hypot(q.x - p.x, q.y - p.y);
            if (walked + step < share * total || step == 0) {
                walked += step;
                continue;
            }
            const double t = (share * total - walked) / step;
            const double vx = (q.x - p.x) / step, vy = (q.y - p.y) / step;
            const WallPoint at{p.x + (q.x - p.x) * t, p.y + (q.y - p.y) * t};
            const double side = box.reach(-vy, vx) + gap;
            places.push_back({at.x - vy * side, at.y + vx * side});
            places.push_back({at.x + vy * side, at.y - vx * side});
            break;
        }
    }
    return places;
}

// The label of the line drawn as d.lines[firstPiece, endPiece).
void labelHistoricLine(Drawing& d, const LineBoxes& boxes, std::size_t firstPiece, std::size_t endPiece,
                       LabelKind kind, const std::string& name, int hour) {
    double drawn = 0;
    const Piece* longest = nullptr;
    for (std::size_t i = firstPiece; i < endPiece; ++i) {
        const double length = lengthOf(d.lines[i].points);
        drawn += length;
        if (!longest || length > lengthOf(*longest)) longest = &d.lines[i].points;
    }
    if (drawn < labelledLengthCm) return;
    const std::string text = std::to_string(hour);
    const double h = labelHeight(d.area) * style::historicLabelShare;
    const Box box{static_cast<double>(text.size()) * characterWidthShare * h / 2, h / 2};
    WallPoint best = longest->back();
    double fewest = INFINITY;
    // Close beside the line first; where the lines crowd, a little farther.
    for (const double gap : {clearanceShare * h, (clearanceShare + 1) * h, (clearanceShare + 2) * h}) {
        for (const WallPoint& place : candidatesFor(*longest, box, gap)) {
            const double touched = touches(d, boxes, box.around(place));
            if (touched < fewest) fewest = touched, best = place;
            if (touched == 0) break;
        }
        if (fewest == 0) break;
    }
    if (fewest == INFINITY) best = keptInside(best, d.area, h, text);
    d.labels.push_back({kind, best, text, h, name});
}

}  // namespace

DeclinationSpan solsticeSpan(int year) {
    const SolsticeDeclinations solstices = solsticeDeclinations(year);
    return {radiansOf(solstices.decemberDeg), radiansOf(solstices.juneDeg)};
}

std::string historicLineName(HourSystem system, int hour) {
    return std::string(namesOf(system).prefix) + "-" + std::to_string(hour);
}

void addHistoricHours(Drawing& d, const DialState& s, const TemplateOptions& options) {
    const std::vector<HistoricLine> lines = historicLines(wallSiteOf(s), options.hourSystems, solsticeSpan(options.year));
    std::vector<std::pair<std::size_t, const HistoricLine*>> drawn;
    // historicLines gives the historic systems only.
    for (const HistoricLine& line : lines) {
        drawn.push_back({d.lines.size(), &line});
        // A line the sun lights that lies wholly outside the area is named.
        if (!line.litParts.empty() && std::none_of(line.litParts.begin(), line.litParts.end(), [&](const Piece& part) {
                return !clipToArea(part, d.area).empty();
            })) {
            d.leftOut.push_back(trf(leftOutName(line.system), {std::to_string(line.hour)}));
        }
        for (const Piece& part : line.litParts) {
            for (Piece& piece : clipToArea(part, d.area)) {
                Polyline polyline;
                polyline.kind = lineKindOf(line.system);
                polyline.name = historicLineName(line.system, line.hour);
                polyline.points = std::move(piece);
                d.lines.push_back(std::move(polyline));
            }
        }
    }
    // Every line is drawn before the first label is placed, so no label
    // lands on a line drawn after it.
    const LineBoxes boxes(d);
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        const std::size_t end = i + 1 < drawn.size() ? drawn[i + 1].first : d.lines.size();
        const HistoricLine& line = *drawn[i].second;
        labelHistoricLine(d, boxes, drawn[i].first, end, labelKindOf(line.system), historicLineName(line.system, line.hour),
                          line.hour);
    }
}

}  // namespace meridiana
