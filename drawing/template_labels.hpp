#pragma once
// Where the template's labels go: sized to the area, kept inside it, and
// moved off a label placed before where another place is free.
#include <cstddef>
#include <string>

#include "drawing/drawing.hpp"

namespace meridiana {

// The height of an hour label: a share of the area's width, within readable
// limits.
double labelHeight(const WallArea& area);
// The height of the labels of the marks and the date lines.
double minorLabelHeight(const WallArea& area);

// A label's centre moved so that the whole label lies inside the area.
WallPoint keptInside(WallPoint at, const WallArea& area, double height, const std::string& text);

// The label of the hour line drawn as d.lines from firstPiece on: beyond
// the end of its drawn part farthest from the gnomon's foot, or, where that
// would overlap a label placed before (the foot's own, near which a short
// line may end), beyond the nearest end. Nothing where no piece was drawn.
void labelHourLine(Drawing& d, std::size_t firstPiece, const std::string& text);

// The label of the date line drawn as d.lines from firstPiece on: above the
// curve, just left of its right end; where a curve of a near declination put
// its label there already, by its left end, or below either end. Nothing
// where no piece was drawn.
void labelDateLine(Drawing& d, std::size_t firstPiece, const std::string& text);

}  // namespace meridiana
