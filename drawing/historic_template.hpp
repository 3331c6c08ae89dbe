#pragma once
// The historic hours on the template: each line of historic_hours.hpp
// clipped to the area as polylines of its system's kind ("italic-18",
// "babylonian-6", "temporary-3"), and the number of each line whose drawn
// part is at least a centimetre long, placed clear of every line and label
// drawn before it.
#include "drawing/drawing.hpp"
#include "drawing/historic_hours.hpp"
#include "drawing/template_options.hpp"
#include "geometry/dial_state.hpp"

namespace meridiana {

// The year's solstices: the sun's apparent declination at its extremes in
// June and December of that year (about 23.44 degrees either way).
DeclinationSpan solsticeSpan(int year);

// The lines of the historic systems in options.hourSystems, for the
// entered values of s.
void addHistoricHours(Drawing& d, const DialState& s, const TemplateOptions& options);

// A line's name: "italic-18".
std::string historicLineName(HourSystem system, int hour);

inline constexpr double labelledLengthCm = 1;

}  // namespace meridiana
