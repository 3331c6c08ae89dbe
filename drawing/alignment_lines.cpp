#include "drawing/alignment_lines.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/translation.hpp"
#include "drawing/pieces.hpp"
#include "drawing/template_labels.hpp"

namespace meridiana {

namespace {

constexpr double characterWidthShare = 0.6;  // a character's width as a share of the label's height
constexpr int placesAlongLine = 40;

struct AlignmentLine {
    LineKind kind;
    const char* name;
    const char* label;
};
constexpr AlignmentLine alignmentLines[] = {
    {LineKind::PlumbLine, "plumb", N_("filo a piombo")},
    {LineKind::HorizonLine, "horizon", N_("orizzonte (livella)")},
    {LineKind::NoonMeridian, "true-noon", N_("mezzogiorno vero del luogo")},
};

double halfWidth(const std::string& text, double h) {
    std::size_t characters = 0;
    for (const char c : text) characters += (c & 0xC0) != 0x80;
    return static_cast<double>(characters) * characterWidthShare * h / 2;
}

WallArea boxOf(WallPoint at, const std::string& text, double h) {
    const double w = halfWidth(text, h);
    return {at.x - w, at.y + h / 2, at.x + w, at.y - h / 2};
}

bool overlaps(const WallArea& a, const WallArea& b) {
    return a.left < b.right && b.left < a.right && a.bottom < b.top && b.bottom < a.top;
}

// Whether a label there would cross one of the dial's lines or a label.
bool free(const Drawing& d, const WallArea& box) {
    for (const Polyline& line : d.lines) {
        if (!isConstruction(line.kind) && !clipToArea(line.points, box).empty()) return false;
    }
    for (const Mark& m : d.marks) {
        if (insideArea(m.at, box)) return false;
    }
    for (const Label& l : d.labels) {
        if (overlaps(box, boxOf(l.at, l.text, l.heightCm))) return false;
    }
    return box.left >= d.area.left && box.right <= d.area.right && box.bottom >= d.area.bottom && box.top <= d.area.top;
}

}  // namespace

void addAlignmentLines(Drawing& d, const DialAngles& angles) {
    const WallArea& a = d.area;
    const auto vertical = [&](LineKind kind, const char* name, double x) {
        if (x >= a.left && x <= a.right) d.lines.push_back({kind, name, false, {{x, a.top}, {x, a.bottom}}});
    };
    vertical(LineKind::PlumbLine, "plumb", 0);
    if (a.bottom <= 0 && 0 <= a.top) d.lines.push_back({LineKind::HorizonLine, "horizon", false, {{a.left, 0}, {a.right, 0}}});
    if (angles.radialPoint) vertical(LineKind::NoonMeridian, "true-noon", angles.radialPoint->x);
}

void labelAlignmentLines(Drawing& d) {
    const double h = minorLabelHeight(d.area);
    for (const AlignmentLine& kind : alignmentLines) {
        const auto line = std::find_if(d.lines.begin(), d.lines.end(), [&](const Polyline& l) { return l.kind == kind.kind; });
        if (line == d.lines.end()) continue;
        const std::string text = tr(kind.label);
        const WallPoint from = line->points.front(), to = line->points.back();
        const bool horizontal = kind.kind == LineKind::HorizonLine;
        // Beside the line, just off it: above a horizontal one, either side of a vertical one.
        const double across = horizontal ? h : halfWidth(text, h) + h / 2;
        std::optional<WallPoint> chosen;
        // From the middle outward, leaving the corners to the title block.
        for (int i = 0; i <= placesAlongLine && !chosen; ++i) {
            const double t = 0.5 + (i % 2 == 0 ? 1 : -1) * static_cast<double>((i + 1) / 2) / placesAlongLine;
            const WallPoint on{from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t};
            const WallPoint sides[] = {horizontal ? WallPoint{on.x, on.y + across} : WallPoint{on.x + across, on.y},
                                       horizontal ? WallPoint{on.x, on.y - across} : WallPoint{on.x - across, on.y}};
            for (const WallPoint& at : sides) {
                if (!chosen && free(d, boxOf(at, text, h))) chosen = at;
            }
        }
        // Nowhere free: at the line's start, inside the area.
        const WallPoint at = chosen ? *chosen : keptInside(horizontal ? WallPoint{from.x, from.y + across} : WallPoint{from.x + across, from.y - h},
                                                           d.area, h, text);
        d.labels.push_back({LabelKind::Mark, at, text, h, kind.name});
    }
}

}  // namespace meridiana
