#pragma once
// The sun of a given day and clock time, stored into the dial's variables so
// that ShadowPoint finds where its shadow falls. The values come from the
// solar model in long double and enter the dial's numeric model with one
// rounding to single each, at their store.
#include "geometry/calendar.hpp"
#include "geometry/dial_state.hpp"

namespace meridiana {

// For s.clockTime (hours of the zone s.timeZone) on date: declinationRad,
// the sun's apparent declination at that instant; hourAngleDeg and
// hourAngleRad, the hour angle of the apparent sun, which is the mean sun's
// ((clockTime − 12) − timeZone) × 15 + longitude plus E/4 degrees (E, the
// equation of time, in minutes) less the mean sun's motion over ΔT
// (sunAtClock), taken to -180…180 degrees. Needs the
// entered values only.
void apparentSun(DialState& s, CalendarDate date);

// declinationRad for a declination in degrees from the solar model.
void storeDeclination(DialState& s, long double declinationDeg);
// The single that storeDeclination stores.
float storedDeclinationRad(long double declinationDeg);

}  // namespace meridiana
