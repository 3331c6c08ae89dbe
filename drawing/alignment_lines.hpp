#pragma once
// The lines that set a template true on the wall, thin and dotted across the
// whole area: the plumb line (the vertical through the foot, set with a plumb
// bob), the horizon line (the horizontal through the foot, set with a level,
// where the shadows of sunrise and sunset fall) and the site's true noon line
// (the vertical through the radial point, wherever that vertical crosses the
// area, even with the point itself outside it). Wall cm, the template's frame.
#include "drawing/dial_angles.hpp"
#include "drawing/drawing.hpp"

namespace meridiana {

// The lines, into d.lines before the dial's own so that they lie under them.
void addAlignmentLines(Drawing& d, const DialAngles& angles);

// Their labels, once the dial's lines are drawn: each at the first place
// along its line, from its middle outward, whose box crosses none of the
// dial's lines and no label placed before.
void labelAlignmentLines(Drawing& d);

}  // namespace meridiana
