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

// The parts of the polyline inside the area (edges included), in order. A
// segment crossing the edge ends at the crossing, computed in double; the
// vertices inside keep their values exactly.
std::vector<Piece> clipToArea(const Piece& polyline, const WallArea& area);

bool insideArea(const WallPoint& p, const WallArea& area);

// litRuns, then clipToArea, appended to the drawing as polylines of one kind,
// name and stroke.
void addCurve(Drawing& drawing, LineKind kind, const std::string& name, const std::vector<ShadowSample>& samples,
              bool dashed = false);

}  // namespace meridiana
