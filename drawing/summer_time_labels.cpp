#include "drawing/summer_time_labels.hpp"

#include <cmath>
#include <limits>

#include "drawing/template_labels.hpp"
#include "format/number_text.hpp"

namespace meridiana {

namespace {

constexpr double characterWidthShare = 0.6;  // a character's width as a share of the label's height

double halfWidth(const std::string& text, double h) { return static_cast<double>(text.size()) * characterWidthShare * h / 2; }

bool overlapsALabel(const Drawing& d, WallPoint at, double h, const std::string& text) {
    for (const Label& l : d.labels) {
        if (std::fabs(l.at.x - at.x) < halfWidth(l.text, l.heightCm) + halfWidth(text, h) &&
            std::fabs(l.at.y - at.y) < (l.heightCm + h) / 2) {
            return true;
        }
    }
    return false;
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
    // Beside the end on either side, then a little back along the line.
    const WallPoint candidates[] = {
        {end.x + across.x * off, end.y + across.y * off},
        {end.x - across.x * off, end.y - across.y * off},
        {end.x + across.x * off - along.x * 2 * h, end.y + across.y * off - along.y * 2 * h},
        {end.x - across.x * off - along.x * 2 * h, end.y - across.y * off - along.y * 2 * h},
    };
    WallPoint at = keptInside(candidates[0], d.area, h, text);
    for (const WallPoint& candidate : candidates) {
        const WallPoint inside = keptInside(candidate, d.area, h, text);
        if (!overlapsALabel(d, inside, h, text)) {
            at = inside;
            break;
        }
    }
    d.labels.push_back({LabelKind::SummerHour, at, text, h, line->name});
}

}  // namespace meridiana
