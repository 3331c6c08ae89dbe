/*
 * Works out an hour line's summer number and finds a free place for it near the line's summer end.
 * It picks the end point, takes the line's direction there from a neighbouring point, and tries
 * places beside and beyond it against what the drawing already holds. The label is added last, so
 * it is never tested against itself.
 */
#include "drawing/summer_time_labels.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "drawing/label_clearance.hpp"
#include "drawing/pieces.hpp"
#include "drawing/template_labels.hpp"
#include "format/number_text.hpp"

namespace meridiana {

namespace {

constexpr int searchSteps = 12;  // label heights back along the line

}  // namespace

std::string summerHourText(float clockTime) {
    // Wraps past midnight: 22.5 gives 23.5, and 23 gives 0 rather than 24.
    const float next = clockTime + 1 >= 24 ? clockTime + 1 - 24 : clockTime + 1;
    return shortestDecimal(next);
}

void labelSummerHour(Drawing& d, std::size_t firstPiece, std::size_t endPiece, float clockTime,
                     std::optional<WallPoint> summerSolstice, bool north) {
    endPiece = std::min(endPiece, d.lines.size());
    if (firstPiece >= endPiece) return;
    // The summer end and the point before it along the line.
    const Polyline* line = nullptr;
    std::size_t index = 0;
    if (summerSolstice) {
        double nearest = std::numeric_limits<double>::infinity();
        for (std::size_t i = firstPiece; i < endPiece; ++i) {
            for (std::size_t k = 0; k < d.lines[i].points.size(); ++k) {
                const WallPoint& p = d.lines[i].points[k];
                const double r = std::hypot(p.x - summerSolstice->x, p.y - summerSolstice->y);
                // Strictly nearer, so the first of two equally near points is kept.
                if (r < nearest) nearest = r, line = &d.lines[i], index = k;
            }
        }
    } else {
        line = north ? &d.lines[endPiece - 1] : &d.lines[firstPiece];
        index = north ? line->points.size() - 1 : 0;
    }
    if (!line || line->points.size() < 2) return;
    const WallPoint end = line->points[index];
    // At the first point the neighbour is the next one, so the direction still leads out of the
    // line.
    const WallPoint before = line->points[index == 0 ? 1 : index - 1];
    const double length = std::hypot(end.x - before.x, end.y - before.y);
    // Two coincident points give no direction; straight up is taken instead of dividing by zero.
    const WallPoint along = length > 0 ? WallPoint{(end.x - before.x) / length, (end.y - before.y) / length} : WallPoint{0, 1};
    // The direction turned a quarter left: for a line going up, (0, 1), the first side tried is
    // (-1, 0).
    const WallPoint across{-along.y, along.x};
    const std::string text = summerHourText(clockTime);
    const double h = minorLabelHeight(d.area);
    Label label{LabelKind::SummerHour, end, text, h, line->name};
    const double off = clearanceBox(label).width() / 2 + h;
    const auto free = [&](WallPoint at) {
        // Moves the shared label to each place tried, so its position must be set again before it
        // is stored.
        label.at = at;
        return labelIsFree(d, label);
    };
    // Beside the end on either side, then farther back along the line, then
    // beyond the end; the first place clear of lines and labels wins, and
    // where none is, the first beside the end.
    WallPoint at = keptInside({end.x + across.x * off, end.y + across.y * off}, d.area, h, text);
    bool placed = false;
    for (int back = 0; back <= searchSteps && !placed; ++back) {
        for (const double side : {1.0, -1.0}) {
            const double b = back * h;
            const WallPoint candidate{end.x + side * across.x * off - along.x * b, end.y + side * across.y * off - along.y * b};
            // Testing placed here as well keeps the second side from replacing a free first one.
            if (!placed && free(candidate)) at = candidate, placed = true;
        }
    }
    const WallPoint beyond{end.x + along.x * (off + h), end.y + along.y * (off + h)};
    if (!placed && free(beyond)) at = beyond;
    label.at = at;
    d.labels.push_back(label);
}

}  // namespace meridiana
