/*
 * Places a label from the pieces already drawn and appends it to the drawing. Each candidate
 * centre is first pulled inside the area, then tested against the labels placed so far, so the
 * order of calls decides which label keeps its preferred spot.
 */
#include "drawing/template_labels.hpp"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "drawing/template_style.hpp"
#include "format/text_width.hpp"

namespace meridiana {

namespace {

using style::labelsPerAreaWidth, style::minimumLabelCm, style::maximumLabelCm, style::minorLabelShare;

double halfWidth(const std::string& text, double height) { return textWidth(text, height, labelCharacterShare) / 2; }

// Whether a label of this text and height centred there would overlap one
// already placed.
bool overlapsALabel(const std::vector<Label>& labels, WallPoint at, double height, const std::string& text) {
    // Centres closer than the half extents added together, on both axes, mean overlap. The
    // comparison is strict, so two labels of height 1 with centres 1 apart vertically only touch
    // and pass.
    return std::any_of(labels.begin(), labels.end(), [&](const Label& l) {
        return std::fabs(l.at.x - at.x) < halfWidth(l.text, l.heightCm) + halfWidth(text, height) &&
               std::fabs(l.at.y - at.y) < (l.heightCm + height) / 2;
    });
}

// Where a label of an hour line goes: a height beyond this end, along the
// line's last segment.
WallPoint beyondEnd(const WallPoint& end, const WallPoint& before, double h) {
    const double dx = end.x - before.x, dy = end.y - before.y;
    const double length = std::hypot(dx, dy);
    // With the end at (3, 4), the point before at (0, 0) and h = 1, the length is 5 and the label
    // goes to (3.6, 4.8). Coincident points give no direction, so the end itself serves and
    // nothing is divided by zero.
    return length > 0 ? WallPoint{end.x + dx / length * h, end.y + dy / length * h} : end;
}

}  // namespace

double labelHeight(const WallArea& area) {
    return std::clamp(area.width() / labelsPerAreaWidth, minimumLabelCm, maximumLabelCm);
}

double minorLabelHeight(const WallArea& area) { return labelHeight(area) * minorLabelShare; }

WallPoint keptInside(WallPoint at, const WallArea& area, double height, const std::string& text) {
    // Capping the margin at half the area keeps clamp's lower bound from passing its upper one. A
    // label too wide for the area is therefore centred: width 10 and a wanted margin of 7.5 give 5
    // from either side.
    const double marginX = std::min(halfWidth(text, height) + height / 2, area.width() / 2);
    const double marginY = std::min(height, area.height() / 2);
    at.x = std::clamp(at.x, area.left + marginX, area.right - marginX);
    at.y = std::clamp(at.y, area.bottom + marginY, area.top - marginY);
    return at;
}

void labelHourLine(Drawing& d, std::size_t firstPiece, const std::string& text) {
    using End = std::pair<const WallPoint*, const WallPoint*>;  // the end, the point before it
    End farthest{nullptr, nullptr}, nearest{nullptr, nullptr};
    double farthestR = -1, nearestR = INFINITY;
    for (std::size_t i = firstPiece; i < d.lines.size(); ++i) {
        const auto& p = d.lines[i].points;
        // Both ends of each piece compete, since clipping and shade can split a line. Each piece
        // needs at least two points for the neighbour to exist.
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
        // If the nearest end is taken too, the label stays at the farthest and overlaps.
        if (!overlapsALabel(d.labels, other, h, text)) at = other;
    }
    d.labels.push_back({LabelKind::Hour, at, text, h, d.lines[firstPiece].name});
}

void labelDateLine(Drawing& d, std::size_t firstPiece, const std::string& text) {
    // These point into d.lines, which must not grow while they are in use; only d.labels does.
    const WallPoint *right = nullptr, *left = nullptr;
    for (std::size_t i = firstPiece; i < d.lines.size(); ++i) {
        for (const WallPoint& p : d.lines[i].points) {
            if (!right || p.x > right->x) right = &p;
            if (!left || p.x < left->x) left = &p;
        }
    }
    if (!right) return;
    const double h = minorLabelHeight(d.area);
    const double offset = halfWidth(text, h) + h;
    // Tried in order: right above, left above, right below, left below. The first free one wins,
    // and if none is free the right above place stands.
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
    d.labels.push_back({LabelKind::Date, at, text, h, d.lines[firstPiece].name});
}

}  // namespace meridiana
