/*
 * Finds which parts of a drawing touch a rectangle of wall, comparing bounding boxes before
 * testing exact segments. The free functions work everything out afresh at each call, while
 * SheetIndex measures the lines once, when built, and then answers for many rectangles. Both share
 * the box tests for marks, labels and the title block, but each walks the lines in its own way, so
 * a change to one walk must be matched in the other. The index keeps a reference to the drawing,
 * whose lines must not change afterwards.
 */
#include "drawing/sheet_content.hpp"

#include <algorithm>
#include <cmath>

#include "drawing/pieces.hpp"
#include "drawing/template_style.hpp"
#include "drawing/title_block.hpp"
#include "format/text_width.hpp"

namespace meridiana {

namespace {

// Edges that just touch count as meeting, so an item on the border shared by two areas belongs to
// both.
bool boxesMeet(const WallArea& a, const WallArea& b) {
    return a.left <= b.right && b.left <= a.right && a.bottom <= b.top && b.bottom <= a.top;
}

// Reads the first point before the loop, so the line must not be empty; runsMeeting checks the
// size first.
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

}  // namespace

WallArea grown(const WallArea& area, double cm) {
    // Y runs up, so the top edge gains cm and the bottom one loses it.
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
            // A run goes on only if the segment just before also met the area: when segments 1, 2
            // and 4 meet it, the runs are points 0 to 2 and 3 to 4.
            if (!runs.empty() && runs.back().last == i - 1) {
                runs.back().last = i;
            } else {
                runs.push_back({i - 1, i, length});
            }
        }
        // Added after the test, so a run opened at this segment gets the length up to its first
        // point; segments outside the area count too.
        length += std::hypot(b.x - a.x, b.y - a.y);
    }
    return runs;
}

WallArea labelBox(const Label& label) {
    const double halfWidth = textWidth(label.text, label.heightCm, labelCharacterShare) / 2;
    const double halfHeight = label.heightCm / 2;
    return {label.at.x - halfWidth, label.at.y + halfHeight, label.at.x + halfWidth, label.at.y - halfHeight};
}

WallArea markBox(const Mark& mark) {
    // The radius kept by the kinds that only break out of the switch.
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

namespace {

constexpr std::size_t segmentsPerChunk = 32;

WallArea boundsOfPoints(const std::vector<WallPoint>& points, std::size_t first, std::size_t end) {
    WallArea box{points[first].x, points[first].y, points[first].x, points[first].y};
    for (std::size_t i = first; i < end; ++i) {
        box.left = std::min(box.left, points[i].x);
        box.right = std::max(box.right, points[i].x);
        box.bottom = std::min(box.bottom, points[i].y);
        box.top = std::max(box.top, points[i].y);
    }
    return box;
}

}  // namespace

SheetIndex::SheetIndex(const Drawing& d) : d_(d) {
    for (const Polyline& polyline : d.lines) {
        Line line;
        const std::vector<WallPoint>& p = polyline.points;
        if (p.size() >= 2) {
            line.box = boundsOfPoints(p, 0, p.size());
            line.lengthTo.push_back(0);
            for (std::size_t i = 1; i < p.size(); ++i) {
                line.lengthTo.push_back(line.lengthTo.back() + std::hypot(p[i].x - p[i - 1].x, p[i].y - p[i - 1].y));
            }
            for (std::size_t first = 0; first + 1 < p.size(); first += segmentsPerChunk) {
                // Counts segments, not points: 70 points make 69 segments, in chunks [0, 32), [32,
                // 64) and [64, 69).
                const std::size_t end = std::min(first + segmentsPerChunk, p.size() - 1);
                // The last segment finishes at points[end], hence end + 1; without that point the
                // box could be too small and a meeting segment be skipped.
                line.chunks.push_back({first, end, boundsOfPoints(p, first, end + 1)});
            }
        }
        // A line with fewer than two points is stored too, without chunks, so that lines_ and
        // d.lines keep the same indices.
        lines_.push_back(std::move(line));
    }
}

template <class Visit>
bool SheetIndex::visitSegments(std::size_t index, const WallArea& area, Visit visit) const {
    const Line& line = lines_[index];
    if (line.chunks.empty() || !boxesMeet(line.box, area)) return false;
    const std::vector<WallPoint>& p = d_.lines[index].points;
    for (const Chunk& chunk : line.chunks) {
        if (!boxesMeet(chunk.box, area)) continue;
        for (std::size_t i = chunk.firstSegment; i < chunk.endSegment; ++i) {
            if (segmentMeets(p[i], p[i + 1], area) && visit(i)) return true;
        }
    }
    return false;
}

std::vector<LineRun> SheetIndex::runs(std::size_t index, const WallArea& area) const {
    std::vector<LineRun> runs;
    visitSegments(index, area, [&](std::size_t i) {
        // Here i is the segment's first point, so a run goes on when it ended at i. Chunk borders
        // do not split it: segments 31 and 32 join.
        if (!runs.empty() && runs.back().last == i) {
            runs.back().last = i + 1;
        } else {
            runs.push_back({i, i + 1, lines_[index].lengthTo[i]});
        }
        // False keeps the visit going, since a later segment may extend the run or open another.
        return false;
    });
    return runs;
}

bool SheetIndex::lineMeets(std::size_t index, const WallArea& area) const {
    return visitSegments(index, area, [](std::size_t) { return true; });
}

bool SheetIndex::meets(const WallArea& area) const {
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        if (lineMeets(i, area)) return true;
    }
    for (const Mark& m : d_.marks) {
        if (boxesMeet(markBox(m), area)) return true;
    }
    for (const Label& l : d_.labels) {
        if (boxesMeet(labelBox(l), area)) return true;
    }
    return titleBlockMeets(d_.title, area);
}

}  // namespace meridiana
