#pragma once
// The sun of a given day and clock time, stored into the dial's variables so
// that ShadowPoint finds where its shadow falls. The values come from the
// solar model in long double and enter the dial's numeric model with one
// rounding to single each, at their store.
#include "geometry/calendar.hpp"
#include "geometry/dial_state.hpp"

namespace meridiana {

// apparentSun: the true sun at a clock time of a date.
//   Given:    date            the day, Gregorian
//             clockTime       hours of the zone's clock
//             timeZone        hours ahead of Greenwich
//             longitude       degrees, East positive
//             (the entered values only: the rest is derived here)
//   Returned: declinationRad  radians, the sun's apparent declination at
//                             that instant
//             hourAngleDeg    degrees, the apparent sun's: the mean sun's
//                             ((clockTime − 12) − timeZone) × 15 + longitude
//                             plus E/4 (E, the equation of time, in minutes)
//                             less the mean sun's motion over ΔT
//                             (sunAtClock), taken to -180…180
//             hourAngleRad    radians, with the true pi (not degToRad)
void apparentSun(DialState& s, CalendarDate date);

// storeDeclination: a declination from the solar model into the variables.
//   Given:    declinationDeg  degrees, long double
//   Returned: declinationRad  radians (the true pi), one rounding to single
void storeDeclination(DialState& s, long double declinationDeg);
// The single that storeDeclination stores.
float storedDeclinationRad(long double declinationDeg);

}  // namespace meridiana
