#pragma once
// Where the sun stands in the sky of a site at a clock time: its azimuth and
// altitude from the local apparent hour angle and the declination (Meeus,
// Astronomical Algorithms, ch. 13), and the altitude raised by atmospheric
// refraction (ch. 16), which is where a shadow says the sun is.
//
// Like the solar model, this works in long double and rounds nothing; it
// feeds no shadow point of the dial. Angles in degrees.
#include "geometry/calendar.hpp"

namespace meridiana {

struct HorizontalPlace {
    long double azimuthFromSouthDeg = 0;  // A, from the South, positive toward West, -180…180
    long double altitudeDeg = 0;          // h, above the horizon, without refraction
};

// horizontalPlace: Meeus (13.5) and (13.6): tan A = sin H / (cos H sin φ − tan δ cos φ),
// sin h = sin φ sin δ + cos φ cos δ cos H; H the local hour angle (positive
// after noon), δ the declination, φ the latitude (North positive).
//   Given:    hourAngleDeg    H, degrees, positive after noon
//             declinationDeg  δ, degrees, North positive
//             latitudeDeg     φ, degrees, North positive
//   Returned: azimuthFromSouthDeg  degrees from the South, West positive,
//                             -180…180
//             altitudeDeg     degrees above the horizon, no refraction
HorizontalPlace horizontalPlace(long double hourAngleDeg, long double declinationDeg, long double latitudeDeg);

// refractionDeg: refraction at a true altitude h, by Saemundsson's formula (Meeus 16.4):
// R = 1.02′ / tan(h + 10.3 / (h + 5.11)), in degrees. Below a true altitude
// of -1° the sun cannot be seen above the horizon, refraction or not, and
// the formula is no longer meant for it: 0 there.
//   Given:    trueAltitudeDeg degrees above the horizon
//   Returned: (the refraction, degrees, to add to the true altitude; 0
//             below -1°)
long double refractionDeg(long double trueAltitudeDeg);

struct SunInSky {
    long double hourAngleDeg = 0;       // local apparent hour angle, -180…180
    long double declinationDeg = 0;
    long double azimuthDeg = 0;         // from the North, clockwise (East 90), 0 ≤ A < 360
    long double trueAltitudeDeg = 0;
    long double apparentAltitudeDeg = 0;  // with refraction
};

// sunInSky: the sun at a clock time (hours) of a zone (hours ahead of Greenwich) on a
// date, seen from latitude and longitude (East positive): the solar model's
// declination and equation of time at UT = clock − zone; the hour angle the
// mean sun's (UT − 12) × 15 + longitude plus E/4.
//   Given:    date            the day, Gregorian
//             clockHours      hours of the zone's clock
//             zoneHours       hours ahead of Greenwich
//             latitudeDeg     degrees, North positive
//             longitudeDeg    degrees, East positive
//   Returned: hourAngleDeg    degrees, -180…180, positive after noon
//             declinationDeg  degrees, North positive
//             azimuthDeg      degrees from North, clockwise, 0 ≤ A < 360
//             trueAltitudeDeg degrees above the horizon
//             apparentAltitudeDeg  degrees, with refractionDeg added
//             (the solar model is evaluated at the Julian day of UT,
//             julianDay, without ΔT)
SunInSky sunInSky(CalendarDate date, long double clockHours, long double zoneHours, long double latitudeDeg,
                  long double longitudeDeg);

}  // namespace meridiana
