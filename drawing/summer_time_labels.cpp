#include "drawing/summer_time_labels.hpp"

#include <cmath>
#include <limits>

#include "drawing/pieces.hpp"
#include "drawing/template_labels.hpp"
#include "format/number_text.hpp"

namespace meridiana {

namespace {

constexpr double characterWidthShare = 0.6;  // a character's width as a share of the label's height
constexpr int searchSteps = 12;              // label heights back along the line

double halfWidth(const std::string& text, double h) { return static_cast<double>(text.size()) * characterWidthShare * h / 2; }

WallArea boxOf(WallPoint at, const std::string& text, double h) {
    const double w = halfWidth(text, h);
    return {at.x - w, at.y + h / 2, at.x + w, at.y - h / 2};
}

// Whether a label there would lie clear of the dial's lines, its marks and
// every label placed before, inside the area.
bool free(const Drawing& d, WallPoint at, double h, const std::string& text) {
    const WallArea box = boxOf(at, text, h);
    if (box.left < d.area.left || box.right > d.area.right || box.bottom < d.area.bottom || box.top > d.area.top) return false;
    for (const Polyline& line : d.lines) {
        if (!isConstruction(line.kind) && !clipToArea(line.points, box).empty()) return false;
    }
    for (const Mark& m : d.marks) {
        if (insideArea(m.at, box)) return false;
    }
    for (const Label& l : d.labels) {
        const WallArea other = boxOf(l.at, l.text, l.heightCm);
        if (box.left < other.right && other.left < box.right && box.bottom < other.top && other.bottom < box.top) return false;
    }
    return true;
}

}  // namespace

std::string summerHourText(float clockTime) {
    const float next = clockTime + 1 >= 24 ? clockTime + 1 - 24 : clockTime + 1;
    return shortestDecimal(next);
}

void labelSummerHour(Drawing& d, std::size_t firstPiece, float clockTime, std::optional<WallPoint> summerSolstice,
                     bool north) {
    if (firstPiece >= d.lines.size()) return;
    // The summer end and the point before it along the line.
    const Polyline* line = nullptr;
    std::size_t index = 0;
    if (summerSolstice) {
        double nearest = std::numeric_limits<double>::infinity();
        for (std::size_t i = firstPiece; i < d.lines.size(); ++i) {
            for (std::size_t k = 0; k < d.lines[i].points.size(); ++k) {
                const WallPoint& p = d.lines[i].points[k];
                const double r = std::hypot(p.x - summerSolstice->x, p.y - summerSolstice->y);
                if (r < nearest) nearest = r, line = &d.lines[i], index = k;
            }
        }
    } else {
        line = north ? &d.lines.back() : &d.lines[firstPiece];
        index = north ? line->points.size() - 1 : 0;
    }
    if (!line || line->points.size() < 2) return;
    const WallPoint end = line->points[index];
    const WallPoint before = line->points[index == 0 ? 1 : index - 1];
    const double length = std::hypot(end.x - before.x, end.y - before.y);
    const WallPoint along = length > 0 ? WallPoint{(end.x - before.x) / length, (end.y - before.y) / length} : WallPoint{0, 1};
    const WallPoint across{-along.y, along.x};
    const std::string text = summerHourText(clockTime);
    const double h = minorLabelHeight(d.area);
    const double off = halfWidth(text, h) + h;
    // Beside the end on either side, then farther back along the line, then
    // beyond the end; the first place clear of lines and labels wins, and
    // where none is, the first beside the end.
    WallPoint at = keptInside({end.x + across.x * off, end.y + across.y * off}, d.area, h, text);
    bool placed = false;
    for (int back = 0; back <= searchSteps && !placed; ++back) {
        for (const double side : {1.0, -1.0}) {
            const double b = back * h;
            const WallPoint candidate{end.x + side * across.x * off - along.x * b, end.y + side * across.y * off - along.y * b};
            if (!placed && free(d, candidate, h, text)) at = candidate, placed = true;
        }
    }
    const WallPoint beyond{end.x + along.x * (off + h), end.y + along.y * (off + h)};
    if (!placed && free(d, beyond, h, text)) at = beyond;
    d.labels.push_back({LabelKind::SummerHour, at, text, h, line->name});
}

}  // namespace meridiana
