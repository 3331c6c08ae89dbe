#pragma once
// The analemma of a clock time: the shadow point of that zone time on every
// day of a year, with that instant's apparent declination and the hour angle
// of the apparent sun (see geometry/sun_on_date.hpp), in wall centimetres,
// each found and tested for light as the template's other points are.
#include <vector>

#include "drawing/calendar_curves.hpp"
#include "drawing/sun_on_wall.hpp"
#include "geometry/calendar.hpp"
#include "geometry/dial_state.hpp"

namespace meridiana {

// One sample per day of year, in the order of daysOfYear, on a state after
// deriveAngles; clockTime in hours of the zone.
std::vector<ShadowSample> analemmaSamples(DialState& s, int year, float clockTime);

// The two branches a template draws of a year's samples: from the winter
// solstice to the summer one (the sun climbing, through the turn of the
// year: December, then January to June) solid, and from the summer
// solstice to the winter one dashed. The solstice days belong to both, so
// the branches meet. A day without a point (its arithmetic faults) is left
// out and its neighbours join. solstices: those of the samples' year.
struct AnalemmaBranch {
    bool dashed = false;
    std::vector<ShadowSample> samples;
};
std::vector<AnalemmaBranch> analemmaBranches(const std::vector<ShadowSample>& yearSamples, SolsticeDays solstices);

// The CSV's rows: hours 6 to 18 at the step, and within each hour every day.
struct AnalemmaPoint {
    float clockTime = 0;
    CalendarDate date;
    ShadowSample sample;
};
std::vector<AnalemmaPoint> analemmaPoints(DialState s, int year, int stepMinutes);

}  // namespace meridiana
