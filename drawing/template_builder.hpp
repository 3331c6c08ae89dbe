#pragma once
// The template of a dial: everything a full-size drawing of it shows, as a
// Drawing in wall centimetres (origin at the gnomon's foot, X to the right
// facing the wall, Y up), clipped to the area and lit parts only.
#include "drawing/drawing.hpp"
#include "drawing/template_options.hpp"
#include "geometry/dial_state.hpp"

namespace meridiana {

// s holds the five entered values after deriveAngles; the builder works on
// its own copy. A fault of the results screen's computations (dialResults)
// on a wall that does not face due East or West propagates as the Fault;
// a fault at one shadow point leaves a gap in its curve.
Drawing buildTemplate(DialState s, const TemplateOptions& options);

// The hour line's name, "hour-7", "hour-7.5", "hour-7.25".
std::string hourLineName(float clockTime);

}  // namespace meridiana
