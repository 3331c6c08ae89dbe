#pragma once
// The sun's apparent place for an instant, by the low-accuracy solar theory
// of Meeus (Astronomical Algorithms, ch. 25) and the equation of time by the
// formula of Smart (ch. 28). About 0.01° in declination and a few seconds in
// the equation of time: far below what a wall shows.
//
// This model stands apart from the dial's numeric model: it works in long
// double throughout and rounds nothing. A caller that feeds a shadow point
// rounds each value it takes from here to a single once, at that store.
#include "geometry/calendar.hpp"

namespace meridiana {

// julianDay: the Julian day of a Gregorian date at a clock time of a zone:
// UT = clock − zone.
//   Given:    date            the day, Gregorian
//             clockHours      hours of the zone's clock (any value: it runs
//                             on into the next or previous day)
//             zoneHours       hours ahead of Greenwich
//   Returned: (the Julian day of that instant in UT, days)
long double julianDay(CalendarDate date, long double clockHours, long double zoneHours);

// dynamicalJulianDay: the same instant in dynamical time, the Julian
// ephemeris day the solar theory takes: UT plus ΔT (geometry/delta_t.hpp)
// for the middle of the date's month.
//   Given:    date            the day, Gregorian
//             clockHours      hours of the zone's clock
//             zoneHours       hours ahead of Greenwich
//   Returned: (the Julian ephemeris day, days of TT)
long double dynamicalJulianDay(CalendarDate date, long double clockHours, long double zoneHours);

struct SolarPosition {
    long double apparentLongitudeDeg = 0;  // λ, 0 ≤ λ < 360
    long double obliquityDeg = 0;          // ε, corrected for the apparent place
    long double declinationDeg = 0;        // δ, the apparent declination
    long double equationOfTimeMin = 0;     // E, apparent minus mean solar time, minutes
};

// solarPosition: the sun's apparent place at an instant.
//   Given:    jde             Julian ephemeris day (dynamical time), days
//   Returned: apparentLongitudeDeg  degrees, 0 ≤ λ < 360
//             obliquityDeg    degrees, the apparent obliquity
//             declinationDeg  degrees, North positive
//             equationOfTimeMin  minutes of time, apparent minus mean
SolarPosition solarPosition(long double jde);

// The sun at a clock time of a zone: its place at that instant's dynamical
// time, and the hour angle of the apparent sun less that of the clock's mean
// sun ((clock − 12) − zone) × 15 + longitude, degrees. That is E/4, less
// the motion of the mean sun over ΔT (0.9856° a day): the mean sun of E runs
// on dynamical time, the clock on the Earth's turning, 12 s of time apart in 2999.
struct SunAtClock {
    SolarPosition place;
    long double hourAngleOffsetDeg = 0;
};
// sunAtClock:
//   Given:    date            the day, Gregorian
//             clockHours      hours of the zone's clock
//             zoneHours       hours ahead of Greenwich
//   Returned: place           the SolarPosition at UT + ΔT, as solarPosition
//             hourAngleOffsetDeg  degrees of hour angle to add to the clock
//                             mean sun's: E/4 less 0.9856° a day × ΔT (days)
SunAtClock sunAtClock(CalendarDate date, long double clockHours, long double zoneHours);

// eclipticDeclinationDeg: the declination of the point of apparent
// longitude λ on the ecliptic: sin δ = sin ε · sin λ.
//   Given:    longitudeDeg    λ, degrees
//             obliquityDeg    ε, degrees
//   Returned: (δ, degrees, North positive)
long double eclipticDeclinationDeg(long double longitudeDeg, long double obliquityDeg);

}  // namespace meridiana
