/*
 * Adds up to three reference lines to a drawing, then finds a spot for the name of each one
 * present. The two passes share only the drawing: the second finds its lines again by kind, so a
 * line left out for missing the area gets no label. Labelling has to run after the other lines are
 * in, because each candidate spot is tested against what the drawing holds by then.
 */
#include "drawing/alignment_lines.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/translation.hpp"
#include "drawing/label_clearance.hpp"
#include "drawing/pieces.hpp"
#include "drawing/sheet_content.hpp"
#include "drawing/template_labels.hpp"

namespace meridiana {

namespace {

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

}  // namespace

// The foot is the origin of the wall frame, with y growing upward, so the plumb line is x = 0 and
// the horizon y = 0; each is added only if the area reaches it. Without a radial point there is no
// noon line.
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
        Label label{LabelKind::Mark, from, text, h, kind.name};
        // Distance from the line to the label's centre. Beside a vertical line, half the box's
        // width plus half a text height keeps the text off the line.
        const double across = horizontal ? h : clearanceBox(label).width() / 2 + h / 2;
        // Clear of the other alignment lines too where it can be, so that a
        // label is not read as the name of its neighbour.
        const auto apart = [&] {
            const WallArea box = clearanceBox(label);
            return std::none_of(d.lines.begin(), d.lines.end(), [&](const Polyline& l) {
                // The line being labelled is excluded from the test, and so are lines that are not
                // construction lines.
                return isConstruction(l.kind) && l.kind != kind.kind && !runsMeeting(l, box).empty();
            });
        };
        std::optional<WallPoint> chosen;
        // The strict pass also demands distance from the other alignment lines; the second drops
        // that demand and runs only if the first chose nothing.
        for (const bool strict : {true, false}) {
            // From the middle outward, leaving the corners to the title block.
            for (int i = 0; i <= placesAlongLine && !chosen; ++i) {
                // Alternates around the middle: i = 0, 1, 2 give t = 0.5, 0.475, 0.525, and i = 39
                // and 40 reach the two ends, 0 and 1.
                const double t = 0.5 + (i % 2 == 0 ? 1 : -1) * static_cast<double>((i + 1) / 2) / placesAlongLine;
                const WallPoint on{from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t};
                const WallPoint sides[] = {horizontal ? WallPoint{on.x, on.y + across} : WallPoint{on.x + across, on.y},
                                           horizontal ? WallPoint{on.x, on.y - across} : WallPoint{on.x - across, on.y}};
                for (const WallPoint& at : sides) {
                    label.at = at;
                    // The first free place wins, so the side above or to the right is preferred at
                    // each step.
                    if (!chosen && labelIsFree(d, label) && (!strict || apart())) chosen = at;
                }
            }
        }
        // Nowhere free: at the line's start, inside the area.
        label.at = chosen ? *chosen : keptInside(horizontal ? WallPoint{from.x, from.y + across} : WallPoint{from.x + across, from.y - h},
                                                 d.area, h, text);
        // Added before the next line's turn, so later labels are tested with this one in place.
        d.labels.push_back(label);
    }
}

}  // namespace meridiana
