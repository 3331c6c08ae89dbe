#pragma once
// The part of the wall a template shows when none is asked for: the whole
// lit dial. In wall centimetres from the gnomon's foot (X right facing the
// wall, Y up).
#include "drawing/drawing.hpp"
#include "drawing/template_options.hpp"
#include "geometry/dial_state.hpp"

namespace meridiana {

// How far the default area may reach from the foot, in gnomon lengths, left,
// right, above and below: near sunrise and sunset the shadows run off
// without end, and this keeps them finite. Past it a shadow falls more than
// 80° from the gnomon's direction.
inline constexpr double defaultAreaReachGnomons = 6;

// The square of defaultAreaReachGnomons around the foot; gnomonLength in cm.
WallArea defaultAreaLimit(float gnomonLength);

// The smallest rectangle in whole centimetres that holds every lit part of
// the hour lines between the solstices (or the analemmas, and the historic
// hours drawn), the date lines, the foot and the radial point, each clipped
// to defaultAreaLimit. s after deriveAngles; options.area is not read.
WallArea defaultArea(const DialState& s, TemplateOptions options);

}  // namespace meridiana
