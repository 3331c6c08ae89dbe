#include "drawing/label_clearance.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

#include "drawing/sheet_content.hpp"
#include "drawing/template_style.hpp"

namespace meridiana {

namespace {

// Room round a label's text, as a share of its height, and a pen's half
// width (the widest pen's) so that ink does not touch ink.
constexpr double clearanceShare = 0.15;
constexpr double wideLettersShare = 1.12;
constexpr double penHalfCm = style::noonLineMm / 20;
// The directions tried round a point, and how far out: close (no leader),
// then farther with a leader, in label heights beyond the box's edge.
constexpr int directions = 16;
constexpr double nearGaps[] = {0.2, 0.6, 1.2};
constexpr double farGaps[] = {2, 3.5, 5};
// The points of a curve tried, at most: its ends first, then along it.
constexpr std::size_t mostAnchors = 48;
// The places of the area tried, at most, where no ring round the object is
// free.
constexpr double mostGridPlaces = 200000;

bool boxesMeet(const WallArea& a, const WallArea& b) {
    return a.left <= b.right && b.left <= a.right && a.bottom <= b.top && b.bottom <= a.top;
}

bool within(const WallArea& box, const WallArea& area) {
    return box.left >= area.left && box.right <= area.right && box.bottom >= area.bottom && box.top <= area.top;
}

Label movedTo(const Label& l, WallPoint at) {
    Label m = l;
    m.at = at;
    return m;
}

// The points a label may sit around: its mark, or its curve's ends then
// points along its pieces; the label's own place when it names nothing drawn.
std::vector<WallPoint> anchorsOf(const Drawing& d, const Label& l) {
    std::vector<WallPoint> ends, along;
    for (const Mark& m : d.marks) {
        const bool named = (m.kind == MarkKind::GnomonFoot && l.of == "gnomon-foot") ||
                           (m.kind == MarkKind::RadialPoint && l.of == "radial-point");
        if (named) return {m.at};
    }
    for (const Polyline& line : d.lines) {
        if (line.name != l.of || line.points.empty()) continue;
        ends.push_back(line.points.front());
        ends.push_back(line.points.back());
        const std::size_t step = std::max<std::size_t>(1, line.points.size() / 12);
        for (std::size_t i = step; i + 1 < line.points.size(); i += step) along.push_back(line.points[i]);
    }
    if (ends.empty()) return {l.at};
    // The end the label was put by first, then the others, then the course.
    const auto nearer = [&](const WallPoint& a, const WallPoint& b) {
        return std::hypot(a.x - l.at.x, a.y - l.at.y) < std::hypot(b.x - l.at.x, b.y - l.at.y);
    };
    std::stable_sort(ends.begin(), ends.end(), nearer);
    std::stable_sort(along.begin(), along.end(), nearer);
    ends.insert(ends.end(), along.begin(), along.end());
    if (ends.size() > mostAnchors) ends.resize(mostAnchors);
    return ends;
}

class Placer {
public:
    explicit Placer(const Drawing& d) : obstacles_(obstaclesOf(d)), index_(obstacles_), area_(d.area) {}

    bool isFree(const Label& l) const {
        const WallArea box = clearanceBox(l);
        if (!within(box, area_)) return false;
        if (index_.meets(grown(box, penHalfCm))) return false;
        return std::none_of(placed_.begin(), placed_.end(), [&](const WallArea& p) { return boxesMeet(p, box); });
    }
    void place(const Label& l) { placed_.push_back(clearanceBox(l)); }

    // The first free place with the label's box a gap beyond the anchor, in
    // the sixteen directions starting from the label's own side.
    std::optional<WallPoint> around(const Label& l, WallPoint anchor, double gapShare) const {
        const WallArea box = labelBox(l);
        const double halfWidth = box.width() / 2, halfHeight = box.height() / 2;
        const double gap = gapShare * l.heightCm + clearanceShare * l.heightCm + penHalfCm;
        const double start = std::atan2(l.at.y - anchor.y, l.at.x - anchor.x);
        for (int i = 0; i < directions; ++i) {
            // 0, +1, -1, +2, -2, ... steps from the label's own direction.
            const int k = (i + 1) / 2 * (i % 2 ? 1 : -1);
            const double a = start + k * 2 * std::numbers::pi / directions;
            const double c = std::cos(a), s = std::sin(a);
            // Out to the box's edge in that direction, then the gap.
            const double reach = std::min(c != 0 ? halfWidth / std::fabs(c) : INFINITY, s != 0 ? halfHeight / std::fabs(s) : INFINITY);
            const WallPoint at{anchor.x + c * (reach + gap), anchor.y + s * (reach + gap)};
            if (isFree(movedTo(l, at))) return at;
        }
        return std::nullopt;
    }

    // The free place of the whole area nearest to the anchor, on a grid of
    // half the label's height (coarser on a wide area, so that the search
    // stays bounded): the last resort, so that no label stays on a line.
    std::optional<WallPoint> anywhere(const Label& l, WallPoint anchor) const {
        const WallArea box = clearanceBox(movedTo(l, {0, 0}));
        const double left = area_.left - box.left, right = area_.right - box.right;
        const double bottom = area_.bottom - box.bottom, top = area_.top - box.top;
        if (!(left <= right && bottom <= top)) return std::nullopt;
        const double step = std::max(l.heightCm / 2, std::sqrt((right - left) * (top - bottom) / mostGridPlaces));
        std::vector<WallPoint> places;
        for (double y = bottom; y <= top; y += step) {
            for (double x = left; x <= right; x += step) places.push_back({x, y});
        }
        const auto distance = [&](const WallPoint& p) { return std::hypot(p.x - anchor.x, p.y - anchor.y); };
        std::stable_sort(places.begin(), places.end(),
                         [&](const WallPoint& a, const WallPoint& b) { return distance(a) < distance(b); });
        for (const WallPoint& at : places) {
            if (isFree(movedTo(l, at))) return at;
        }
        return std::nullopt;
    }

private:
    static Drawing obstaclesOf(const Drawing& d) {
        Drawing o;
        o.area = d.area;
        // The construction lines (plumb, horizon, true noon) are for setting
        // the template up, not read: labels may lie over them.
        for (const Polyline& l : d.lines) {
            if (!isConstruction(l.kind)) o.lines.push_back(l);
        }
        o.marks = d.marks;
        return o;
    }
    Drawing obstacles_;
    SheetIndex index_;
    WallArea area_;
    std::vector<WallArea> placed_;
};

// The point of the box's outline nearest to p: where a leader meets it.
WallPoint nearestOnBox(const WallArea& box, WallPoint p) {
    return {std::clamp(p.x, box.left, box.right), std::clamp(p.y, box.bottom, box.top)};
}

void solve(Label& l, const Drawing& d, Placer& placer) {
    if (placer.isFree(l)) return;
    const std::vector<WallPoint> anchors = anchorsOf(d, l);
    for (const double gap : nearGaps) {
        for (const WallPoint& anchor : anchors) {
            if (const auto at = placer.around(l, anchor, gap)) {
                l.at = *at;
                return;
            }
        }
    }
    for (const double gap : farGaps) {
        for (const WallPoint& anchor : anchors) {
            if (const auto at = placer.around(l, anchor, gap)) {
                l.at = *at;
                l.leader = {anchor, nearestOnBox(labelBox(l), anchor)};
                return;
            }
        }
    }
    if (const auto at = placer.anywhere(l, anchors.front())) {
        l.at = *at;
        l.leader = {anchors.front(), nearestOnBox(labelBox(l), anchors.front())};
    }
}

// The dial's own labels: its hours, its date lines, its foot and radial
// point. The others (the construction lines', the historic hours', the
// summer numbers', sheets of their own) are set by rules of their own and
// stand as they are.
bool cleared(const Label& l) {
    return l.kind == LabelKind::Hour || l.kind == LabelKind::Date ||
           (l.kind == LabelKind::Mark && (l.of == "gnomon-foot" || l.of == "radial-point"));
}

}  // namespace

// The width estimate is a mean over letters; wide ones ("m", figures) run
// past it, so the box to keep free is a little wider.
WallArea clearanceBox(const Label& label) {
    WallArea box = grown(labelBox(label), clearanceShare * label.heightCm);
    const double extra = labelBox(label).width() * (wideLettersShare - 1) / 2;
    box.left -= extra;
    box.right += extra;
    return box;
}

bool labelIsFree(const Drawing& d, const Label& label) {
    const WallArea box = clearanceBox(label);
    if (!within(box, d.area)) return false;
    const WallArea inked = grown(box, penHalfCm);
    for (const Polyline& line : d.lines) {
        if (!isConstruction(line.kind) && !runsMeeting(line, inked).empty()) return false;
    }
    for (const Mark& m : d.marks) {
        if (boxesMeet(markBox(m), inked)) return false;
    }
    return std::none_of(d.labels.begin(), d.labels.end(), [&](const Label& other) { return boxesMeet(clearanceBox(other), box); });
}

void clearLabels(Drawing& d) {
    Placer placer(d);
    for (const Label& l : d.labels) {
        if (!cleared(l)) placer.place(l);
    }
    // The labels already clear keep their places, in order; then each of
    // the others finds one among them.
    std::vector<bool> done(d.labels.size(), false);
    for (std::size_t i = 0; i < d.labels.size(); ++i) {
        if (!cleared(d.labels[i]) || !placer.isFree(d.labels[i])) continue;
        placer.place(d.labels[i]);
        done[i] = true;
    }
    for (std::size_t i = 0; i < d.labels.size(); ++i) {
        if (!cleared(d.labels[i]) || done[i]) continue;
        solve(d.labels[i], d, placer);
        placer.place(d.labels[i]);
    }
}

}  // namespace meridiana
