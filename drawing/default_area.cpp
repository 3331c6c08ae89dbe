#include "drawing/default_area.hpp"

#include <algorithm>
#include <cmath>

#include "drawing/template_builder.hpp"

namespace meridiana {

namespace {

// The lines cast by the sun; the substyle and the construction lines run
// across whatever area there is and set none.
bool castByTheSun(LineKind kind) {
    switch (kind) {
        case LineKind::HourLine:
        case LineKind::MinorHourLine:
        case LineKind::Analemma:
        case LineKind::DateLine:
        case LineKind::ItalianHour:
        case LineKind::BabylonianHour:
        case LineKind::TemporaryHour: return true;
        default: return false;
    }
}

struct Bounds {
    double left = 0, right = 0, bottom = 0, top = 0;  // the foot is always in
    void add(const WallPoint& p) {
        left = std::min(left, p.x), right = std::max(right, p.x);
        bottom = std::min(bottom, p.y), top = std::max(top, p.y);
    }
};

}  // namespace

WallArea defaultAreaLimit(float gnomonLength) {
    const double reach = defaultAreaReachGnomons * gnomonLength;
    return {-reach, reach, reach, -reach};
}

WallArea defaultArea(const DialState& s, TemplateOptions options) {
    options.area = defaultAreaLimit(s.gnomonLength);
    const Drawing within = buildTemplate(s, options);
    Bounds bounds;
    for (const Polyline& line : within.lines) {
        if (!castByTheSun(line.kind)) continue;
        for (const WallPoint& p : line.points) bounds.add(p);
    }
    for (const Mark& mark : within.marks) {
        if (mark.kind == MarkKind::GnomonFoot || mark.kind == MarkKind::RadialPoint) bounds.add(mark.at);
    }
    // Whole centimetres outward, and at least one either way of the foot.
    return {std::min(std::floor(bounds.left), -1.0), std::max(std::ceil(bounds.top), 1.0),
            std::max(std::ceil(bounds.right), 1.0), std::min(std::floor(bounds.bottom), -1.0)};
}

}  // namespace meridiana
