#pragma once
// Turning a sampled curve into the pieces a template draws: the lit runs of
// its samples, each clipped to the area. All in wall centimetres.
#include <vector>

#include "drawing/drawing.hpp"
#include "drawing/sun_on_wall.hpp"

namespace meridiana {

using Piece = std::vector<WallPoint>;

// The runs of consecutive samples that exist and are lit, in order. A run of
// a single point draws nothing and is dropped.
std::vector<Piece> litRuns(const std::vector<ShadowSample>& samples);

// The samples that have a shadow point, in order. Along a curve through the
// day or the year a sample without one is one whose arithmetic faults where
// the clock meets the sun within seconds (the azimuth's cosine rounds past
// -1): leaving it out joins its neighbours, and the curve runs on smoothly
// there. A sample the sun does not reach the wall still breaks the curve.
std::vector<ShadowSample> joinedOverFaults(std::vector<ShadowSample> samples);

// The parts of the polyline inside the area (edges included), in order. A
// segment crossing the edge ends at the crossing, computed in double; the
// vertices inside keep their values exactly.
std::vector<Piece> clipToArea(const Piece& polyline, const WallArea& area);

bool insideArea(const WallPoint& p, const WallArea& area);

// Whether the segment a-b has a point inside the area (edges included).
bool segmentMeets(const WallPoint& a, const WallPoint& b, const WallArea& area);

// litRuns, then clipToArea, appended to the drawing as polylines of one kind,
// name and stroke. It tells whether the curve has a lit part and whether any
// of it lies inside the area: lit and not drawn is a curve the area leaves out.
struct CurveOutcome {
    bool lit = false, drawn = false;
};
CurveOutcome addCurve(Drawing& drawing, LineKind kind, const std::string& name, const std::vector<ShadowSample>& samples,
                      bool dashed = false);

}  // namespace meridiana
