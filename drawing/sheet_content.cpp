#include "drawing/sheet_content.hpp"

#include <algorithm>
#include <cmath>

#include "drawing/pieces.hpp"
#include "drawing/template_style.hpp"
#include "drawing/title_block.hpp"

namespace meridiana {

namespace {

bool boxesMeet(const WallArea& a, const WallArea& b) {
    return a.left <= b.right && b.left <= a.right && a.bottom <= b.top && b.bottom <= a.top;
}

WallArea boundsOf(const Polyline& line) {
    WallArea box{line.points[0].x, line.points[0].y, line.points[0].x, line.points[0].y};
    for (const WallPoint& p : line.points) {
        box.left = std::min(box.left, p.x);
        box.right = std::max(box.right, p.x);
        box.bottom = std::min(box.bottom, p.y);
        box.top = std::max(box.top, p.y);
    }
    return box;
}

// A label's width: a character of an estimated share of its height.
double estimatedWidth(const std::string& text, double height) {
    constexpr double characterShare = 0.6;
    const auto characters = std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; });
    return static_cast<double>(characters) * characterShare * height;
}

}  // namespace

WallArea grown(const WallArea& area, double cm) {
    return {area.left - cm, area.top + cm, area.right + cm, area.bottom - cm};
}

std::vector<LineRun> runsMeeting(const Polyline& line, const WallArea& area) {
    std::vector<LineRun> runs;
    if (line.points.size() < 2 || !boxesMeet(boundsOf(line), area)) return runs;
    double length = 0;
    for (std::size_t i = 1; i < line.points.size(); ++i) {
        const WallPoint& a = line.points[i - 1];
        const WallPoint& b = line.points[i];
        if (segmentMeets(a, b, area)) {
            if (!runs.empty() && runs.back().last == i - 1) {
                runs.back().last = i;
            } else {
                runs.push_back({i - 1, i, length});
            }
        }
        length += std::hypot(b.x - a.x, b.y - a.y);
    }
    return runs;
}

WallArea labelBox(const Label& label) {
    const double halfWidth = estimatedWidth(label.text, label.heightCm) / 2;
    const double halfHeight = label.heightCm / 2;
    return {label.at.x - halfWidth, label.at.y + halfHeight, label.at.x + halfWidth, label.at.y - halfHeight};
}

WallArea markBox(const Mark& mark) {
    double reachMm = style::radialRingRadiusMm;
    switch (mark.kind) {
        case MarkKind::GnomonFoot: reachMm = style::footCrossArmMm; break;
        case MarkKind::Nodus:
        case MarkKind::Nail: reachMm = style::nailRingRadiusMm; break;
        case MarkKind::RadialPoint:
        case MarkKind::ThreadMark: break;
    }
    // And half the widest mark pen beyond.
    return grown({mark.at.x, mark.at.y, mark.at.x, mark.at.y}, (reachMm + std::max(style::markLineMm, style::nailLineMm) / 2) / 10);
}

bool drawingMeets(const Drawing& d, const WallArea& area) {
    for (const Polyline& line : d.lines) {
        if (!runsMeeting(line, area).empty()) return true;
    }
    for (const Mark& m : d.marks) {
        if (boxesMeet(markBox(m), area)) return true;
    }
    for (const Label& l : d.labels) {
        if (boxesMeet(labelBox(l), area)) return true;
    }
    return titleBlockMeets(d.title, area);
}

bool titleBlockMeets(const TitleBlock& block, const WallArea& area) {
    return !block.lines.empty() && boxesMeet(titleBlockBox(block), area);
}

}  // namespace meridiana
