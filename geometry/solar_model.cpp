// Meeus' low-accuracy theory, term by term. Angles in degrees unless named
// Rad; T in Julian centuries of 36525 days from J2000.0 (JD 2451545.0).
#include "geometry/solar_model.hpp"

#include <cmath>
#include <numbers>

#include "geometry/delta_t.hpp"

namespace meridiana {

namespace {
constexpr long double pi = std::numbers::pi_v<long double>;
constexpr long double radPerDeg = pi / 180.0L;
constexpr long double j2000 = 2451545.0L;
constexpr long double daysPerCentury = 36525.0L;

long double sinDeg(long double deg) { return std::sin(deg * radPerDeg); }
long double cosDeg(long double deg) { return std::cos(deg * radPerDeg); }
long double reduceDeg(long double deg) {
    const long double r = std::fmod(deg, 360.0L);
    return r < 0 ? r + 360.0L : r;
}

// The mean obliquity of the ecliptic (ch. 22): 23°26'21.448" and its
// secular terms in arc seconds.
long double meanObliquityDeg(long double t) {
    const long double seconds = 21.448L - t * (46.8150L + t * (0.00059L - t * 0.001813L));
    return 23.0L + (26.0L + seconds / 60.0L) / 60.0L;
}

// Smart's series for the equation of time, in radians of hour angle.
long double smartEquationOfTimeRad(long double obliquityDeg, long double meanLongitudeDeg,
                                   long double meanAnomalyDeg, long double eccentricity) {
    const long double halfTan = std::tan(obliquityDeg * radPerDeg / 2.0L);
    const long double y = halfTan * halfTan;
    const long double l0 = meanLongitudeDeg, m = meanAnomalyDeg, e = eccentricity;
    return y * sinDeg(2.0L * l0) - 2.0L * e * sinDeg(m) + 4.0L * e * y * sinDeg(m) * cosDeg(2.0L * l0) -
           0.5L * y * y * sinDeg(4.0L * l0) - 1.25L * e * e * sinDeg(2.0L * m);
}
}  // namespace

long double julianDay(CalendarDate date, long double clockHours, long double zoneHours) {
    long double year = date.year, month = date.month;
    if (month <= 2) {
        year -= 1;
        month += 12;
    }
    const long double century = std::floor(year / 100.0L);
    const long double gregorian = 2.0L - century + std::floor(century / 4.0L);
    const long double day = date.day + (clockHours - zoneHours) / 24.0L;
    return std::floor(365.25L * (year + 4716.0L)) + std::floor(30.6001L * (month + 1.0L)) + day + gregorian -
           1524.5L;
}

namespace {
constexpr long double secondsPerDay = 86400.0L;
// The mean sun's motion in right ascension, degrees a day: 36000.76983° a century.
constexpr long double meanSunDegPerDay = 36000.76983L / daysPerCentury;

// ΔT in days; the year's fraction at the middle of the month, as the polynomials take it.
long double deltaTDays(CalendarDate date) {
    return deltaTSeconds(date.year + (date.month - 0.5L) / 12.0L) / secondsPerDay;
}
}  // namespace

long double dynamicalJulianDay(CalendarDate date, long double clockHours, long double zoneHours) {
    return julianDay(date, clockHours, zoneHours) + deltaTDays(date);
}

SunAtClock sunAtClock(CalendarDate date, long double clockHours, long double zoneHours) {
    const long double deltaT = deltaTDays(date);
    SunAtClock sun;
    sun.place = solarPosition(julianDay(date, clockHours, zoneHours) + deltaT);
    sun.hourAngleOffsetDeg = sun.place.equationOfTimeMin / 4.0L - meanSunDegPerDay * deltaT;
    return sun;
}

SolarPosition solarPosition(long double jd) {
    const long double t = (jd - j2000) / daysPerCentury;
    const long double meanLongitude = reduceDeg(280.46646L + t * (36000.76983L + t * 0.0003032L));
    const long double meanAnomaly = reduceDeg(357.52911L + t * (35999.05029L - t * 0.0001537L));
    const long double eccentricity = 0.016708634L - t * (0.000042037L + t * 0.0000001267L);
    const long double centre = (1.914602L - t * (0.004817L + t * 0.000014L)) * sinDeg(meanAnomaly) +
                               (0.019993L - t * 0.000101L) * sinDeg(2.0L * meanAnomaly) +
                               0.000289L * sinDeg(3.0L * meanAnomaly);
    const long double trueLongitude = meanLongitude + centre;
    // The longitude of the Moon's ascending node: nutation and aberration
    // take the true longitude to the apparent one.
    const long double node = 125.04L - 1934.136L * t;
    const long double meanObliquity = meanObliquityDeg(t);

    SolarPosition sun;
    sun.apparentLongitudeDeg = reduceDeg(trueLongitude - 0.00569L - 0.00478L * sinDeg(node));
    sun.obliquityDeg = meanObliquity + 0.00256L * cosDeg(node);
    sun.declinationDeg = eclipticDeclinationDeg(sun.apparentLongitudeDeg, sun.obliquityDeg);
    // Smart's formula takes the mean obliquity; the apparent correction
    // changes E by a hundredth of a second.
    const long double eRad = smartEquationOfTimeRad(meanObliquity, meanLongitude, meanAnomaly, eccentricity);
    sun.equationOfTimeMin = eRad / radPerDeg * 4.0L;  // 1° of hour angle is 4 minutes
    return sun;
}

long double eclipticDeclinationDeg(long double longitudeDeg, long double obliquityDeg) {
    return std::asin(sinDeg(obliquityDeg) * sinDeg(longitudeDeg)) / radPerDeg;
}

}  // namespace meridiana
