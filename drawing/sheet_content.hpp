#pragma once
// What of a template meets one piece of wall, such as the part a printed
// sheet shows: the runs of each line's segments that reach it, and whether
// any line, mark, label or the title block does. A sheet then draws only
// what meets it, and a sheet that nothing meets is not printed.
//
// Units: wall centimetres, in the drawing's frame.
#include <cstddef>
#include <vector>

#include "drawing/drawing.hpp"

namespace meridiana {

// The area grown by cm on every side.
WallArea grown(const WallArea& area, double cm);

// Consecutive segments of a polyline, points[first] to points[last], with
// the length of line before points[first] (so a dash pattern can go on where
// it would have been on the whole line).
struct LineRun {
    std::size_t first = 0, last = 0;
    double lengthBeforeCm = 0;
};

// The runs of the line's segments that have a point inside the area, in
// order; none when the line does not reach it.
std::vector<LineRun> runsMeeting(const Polyline& line, const WallArea& area);

// The box a label's text takes on the wall, from the one estimate of a
// text's width, with room for the glyphs' ascent and descent.
WallArea labelBox(const Label& label);

// The box of a mark as drawn: the foot's cross, the radial point's ring.
WallArea markBox(const Mark& mark);

// The same questions asked of many sheets: each line's segments in chunks
// with their bounding boxes and its length up to each point, so a sheet
// looks only at the chunks near it. The drawing must outlive the index.
class SheetIndex {
public:
    explicit SheetIndex(const Drawing& d);
    // runsMeeting(d.lines[line], area).
    std::vector<LineRun> runs(std::size_t line, const WallArea& area) const;
    // drawingMeets(d, area).
    bool meets(const WallArea& area) const;
    const Drawing& drawing() const { return d_; }

private:
    bool lineMeets(std::size_t line, const WallArea& area) const;
    // visit(i) for each segment i of the line (points i to i + 1) that meets
    // the area, in order, until it returns true; whether one did.
    template <class Visit>
    bool visitSegments(std::size_t line, const WallArea& area, Visit visit) const;
    struct Chunk {
        std::size_t firstSegment = 0, endSegment = 0;  // segments [first, end): points i to i + 1
        WallArea box;
    };
    struct Line {
        WallArea box;
        std::vector<Chunk> chunks;
        std::vector<double> lengthTo;  // cm of line from the first point to each point
    };
    const Drawing& d_;
    std::vector<Line> lines_;
};

// Whether the title block, if it has lines, reaches into the area.
bool titleBlockMeets(const TitleBlock& block, const WallArea& area);

// Whether any line, mark, label or the title block has a point in the area.
bool drawingMeets(const Drawing& d, const WallArea& area);

}  // namespace meridiana
