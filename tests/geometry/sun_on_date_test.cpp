// The apparent sun stored into the dial's variables, against the date of
// Meeus' examples 25.a and 28.b (1992 October 13.0: δ = −7.78507°,
// E = 13 m 42.7 s).
#include "geometry/sun_on_date.hpp"

#include "geometry/solar_model.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace meridiana {
namespace {

constexpr double radPerDeg = std::numbers::pi / 180;
constexpr double equationOfTimeMin = 13 + 42.7 / 60;

// ΔT in 1992, from the almanac's table (Meeus, ch. 10): the book's instant
// is 0:00 dynamical time, 59 s before 0:00 UT.
constexpr double deltaT1992 = 59;

TEST(ApparentSun, TheBookInstantOnAZoneClock) {
    DialState s;
    s.longitude = 15;
    s.timeZone = 1;
    s.clockTime = static_cast<float>(1 - deltaT1992 / 3600);  // 0:00 TD
    apparentSun(s, {1992, 10, 13});
    EXPECT_NEAR(s.declinationRad, -7.78507 * radPerDeg, 1e-7);
    // The mean sun stands 165° and 59 s of time before the meridian; the
    // apparent sun E/4 degrees later, less what the mean sun of E moves in
    // ΔT (0.9856° a day). E is given to 0.1 s, which is 0.0004° of hour angle.
    EXPECT_NEAR(s.hourAngleDeg, -165 - deltaT1992 / 240 + equationOfTimeMin / 4 - 0.9856 * deltaT1992 / 86400, 4e-4);
    EXPECT_NEAR(s.hourAngleRad, s.hourAngleDeg * radPerDeg, 1e-6);
}
// The apparent sun's Greenwich hour angle as the book defines it (ch. 12):
// apparent sidereal time at the instant's UT less the sun's right ascension
// (from the model's λ and ε, checked on their own). Mean sidereal time by
// (12.4), the equation of the equinoxes from the two largest nutation terms.
double greenwichHourAngleDeg(double julianDayUt, const SolarPosition& sun) {
    const double d = julianDayUt - 2451545.0, t = d / 36525;
    const double meanSidereal = 280.46061837 + 360.98564736629 * d + t * t * (0.000387933 - t / 38710000);
    const double node = (125.04452 - 1934.136261 * t) * radPerDeg;
    const double sunLongitude = (280.4665 + 36000.7698 * t) * radPerDeg;
    const double nutationSeconds = -17.20 * std::sin(node) - 1.32 * std::sin(2 * sunLongitude);
    const double epsilon = static_cast<double>(sun.obliquityDeg) * radPerDeg;
    const double lambda = static_cast<double>(sun.apparentLongitudeDeg) * radPerDeg;
    const double rightAscension = std::atan2(std::cos(epsilon) * std::sin(lambda), std::cos(lambda)) / radPerDeg;
    return std::remainder(meanSidereal + nutationSeconds / 3600 * std::cos(epsilon) - rightAscension, 360.0);
}

TEST(ApparentSun, TheHourAngleIsSiderealTimeLessRightAscensionInFarYears) {
    // Within 5 s of time in every year served, 2999 included, where ΔT is 74
    // minutes: without it the hour angle is 14 s off, and 12 s with ΔT but
    // the mean sun taken on dynamical time. Smart's series alone is up to
    // 2.7 s off in these years.
    for (const int year : {1583, 1800, 1992, 2026, 2500, 2999}) {
        for (const int month : {2, 5, 8, 11}) {
            DialState s;
            s.clockTime = 12;  // UT, on the Greenwich meridian
            apparentSun(s, {year, month, 10});
            const SolarPosition sun = solarPosition(dynamicalJulianDay({year, month, 10}, 12, 0));
            const double expected = greenwichHourAngleDeg(static_cast<double>(julianDay({year, month, 10}, 12, 0)), sun);
            EXPECT_NEAR(s.hourAngleDeg, expected, 5.0 / 240) << year << "-" << month;
        }
    }
}

}  // namespace
}  // namespace meridiana
