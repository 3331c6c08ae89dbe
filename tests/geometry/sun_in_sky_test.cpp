// The sun's place in the sky: Meeus' example 13.b for the horizontal
// coordinates, Bennett's formula (Meeus 16.3, the inverse way) for the
// refraction, and the meridian altitude 90° − φ + δ at apparent noon.
#include "geometry/sun_in_sky.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "geometry/solar_model.hpp"

namespace meridiana {
namespace {

TEST(HorizontalPlace, Example13b) {
    // Venus from Washington, 1987 April 10 at 19:21 UT.
    const long double latitude = 38.0L + 55.0L / 60 + 17.0L / 3600;
    const HorizontalPlace p = horizontalPlace(64.352133L, -6.719892L, latitude);
    EXPECT_NEAR(static_cast<double>(p.azimuthFromSouthDeg), 68.0337, 0.5e-4);
    EXPECT_NEAR(static_cast<double>(p.altitudeDeg), 15.1249, 0.5e-4);
}

TEST(HorizontalPlace, QuadrantsOfTheAzimuth) {
    // Morning East of the meridian, afternoon West; a sun North of the
    // zenith at noon (the southern hemisphere's winter) stands due North.
    EXPECT_LT(horizontalPlace(-45, 10, 45).azimuthFromSouthDeg, 0);
    EXPECT_GT(horizontalPlace(45, 10, 45).azimuthFromSouthDeg, 0);
    EXPECT_NEAR(std::fabs(static_cast<double>(horizontalPlace(0, 10, -34).azimuthFromSouthDeg)), 180, 1e-9);
    EXPECT_NEAR(static_cast<double>(horizontalPlace(0, 10, -34).altitudeDeg), 90 - 34 - 10, 1e-9);
}

// Bennett's formula gives the refraction from the apparent altitude; it and
// Saemundsson's are each other's inverse to within 0.1′ above the horizon
// (Meeus, ch. 16).
TEST(Refraction, AgreesWithBennettsInverse) {
    constexpr double radPerDeg = std::numbers::pi / 180;
    for (double h : {0.0, 0.5, 2.0, 5.0, 10.0, 20.0, 45.0, 70.0, 89.0}) {
        const double apparent = h + static_cast<double>(refractionDeg(h));
        const double bennettArcMin = 1 / std::tan((apparent + 7.31 / (apparent + 4.4)) * radPerDeg);
        EXPECT_NEAR(static_cast<double>(refractionDeg(h)) * 60, bennettArcMin, 0.1) << h;
    }
    // Half a degree at the horizon, about a minute at 45°.
    EXPECT_NEAR(static_cast<double>(refractionDeg(0)) * 60, 29, 0.5);
    EXPECT_NEAR(static_cast<double>(refractionDeg(45)) * 60, 1.0, 0.05);
    EXPECT_EQ(refractionDeg(-3), 0);
}

TEST(SunInSky, ApparentNoonIsOnTheMeridian) {
    // Find the clock time of apparent noon at 45° N, 12.5° E on 2026-06-10
    // by bisection on the hour angle, then check where the sun stands.
    const CalendarDate date{2026, 6, 10};
    double low = 11, high = 15;
    for (int i = 0; i < 60; ++i) {
        const double mid = (low + high) / 2;
        (sunInSky(date, mid, 2, 45, 12.5).hourAngleDeg < 0 ? low : high) = mid;
    }
    const SunInSky s = sunInSky(date, low, 2, 45, 12.5);
    EXPECT_NEAR(static_cast<double>(s.azimuthDeg), 180, 1e-6);
    EXPECT_NEAR(static_cast<double>(s.trueAltitudeDeg), static_cast<double>(90 - 45 + s.declinationDeg), 1e-9);
    EXPECT_GT(s.apparentAltitudeDeg, s.trueAltitudeDeg);
    // 12.5° E is 10 minutes of time before the zone's meridian at 15° E; on
    // 10 June the equation of time is about +1 minute: noon near 13:09.
    EXPECT_NEAR(low, 13 + 9.0 / 60, 2.0 / 60);
}

}  // namespace
}  // namespace meridiana
