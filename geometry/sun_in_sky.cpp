/*
 * Places the sun in an observer's sky at a clock time. The solar model supplies declination and
 * equation of time, the clock and longitude give the hour angle, and a spherical conversion turns
 * these into azimuth and altitude. Refraction is added last, from the true altitude.
 */
#include "geometry/sun_in_sky.hpp"

#include <cmath>
#include <numbers>

#include "geometry/solar_model.hpp"

namespace meridiana {

namespace {
constexpr long double radPerDeg = std::numbers::pi_v<long double> / 180.0L;
constexpr long double arcMinutesPerDeg = 60.0L;
// Below this true altitude the formula of refraction is left alone.
constexpr long double lowestRefractedDeg = -1.0L;

long double reduceDeg(long double deg) {
    // fmod keeps the sign of its operand, so -90 stays -90 and needs the added turn to become 270.
    const long double r = std::fmod(deg, 360.0L);
    return r < 0 ? r + 360.0L : r;
}
}  // namespace

HorizontalPlace horizontalPlace(long double hourAngleDeg, long double declinationDeg, long double latitudeDeg) {
    const long double h = hourAngleDeg * radPerDeg, d = declinationDeg * radPerDeg, phi = latitudeDeg * radPerDeg;
    // atan2 rather than atan: the quadrant of A from the signs of both terms.
    const long double a = std::atan2(std::sin(h), std::cos(h) * std::sin(phi) - std::tan(d) * std::cos(phi));
    const long double sinAltitude = std::sin(phi) * std::sin(d) + std::cos(phi) * std::cos(d) * std::cos(h);
    // Rounding can carry the sine just past 1, where asin would return NaN.
    return {a / radPerDeg, std::asin(std::fmax(-1.0L, std::fmin(1.0L, sinAltitude))) / radPerDeg};
}

long double refractionDeg(long double trueAltitudeDeg) {
    if (trueAltitudeDeg < lowestRefractedDeg) return 0;
    // At altitude 0 the argument is 2.016°, giving about 29 arc minutes; the cutoff above keeps
    // the divisor at 4.11 or more.
    const long double argumentDeg = trueAltitudeDeg + 10.3L / (trueAltitudeDeg + 5.11L);
    return 1.02L / std::tan(argumentDeg * radPerDeg) / arcMinutesPerDeg;
}

SunInSky sunInSky(CalendarDate date, long double clockHours, long double zoneHours, long double latitudeDeg,
                  long double longitudeDeg) {
    const SolarPosition sun = solarPosition(julianDay(date, clockHours, zoneHours));
    SunInSky sky;
    const long double meanSunDeg = ((clockHours - 12.0L) - zoneHours) * 15.0L + longitudeDeg;
    // Folds into -180 to 180, negative before noon: 195 becomes -165.
    sky.hourAngleDeg = std::remainder(meanSunDeg + sun.equationOfTimeMin / 4.0L, 360.0L);
    sky.declinationDeg = sun.declinationDeg;
    const HorizontalPlace place = horizontalPlace(sky.hourAngleDeg, sky.declinationDeg, latitudeDeg);
    sky.azimuthDeg = reduceDeg(place.azimuthFromSouthDeg + 180.0L);
    sky.trueAltitudeDeg = place.altitudeDeg;
    sky.apparentAltitudeDeg = place.altitudeDeg + refractionDeg(place.altitudeDeg);
    return sky;
}

}  // namespace meridiana
