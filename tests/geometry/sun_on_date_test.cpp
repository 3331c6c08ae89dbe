// The apparent sun stored into the dial's variables, against the date of
// Meeus' examples 25.a and 28.b (1992 October 13.0: δ = −7.78507°,
// E = 13 m 42.7 s).
#include "geometry/sun_on_date.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace meridiana {
namespace {

constexpr double radPerDeg = std::numbers::pi / 180;
constexpr double equationOfTimeMin = 13 + 42.7 / 60;

TEST(ApparentSun, TheBookInstantOnAZoneClock) {
    DialState s;
    s.longitude = 15;
    s.timeZone = 1;
    s.clockTime = 1;  // 0:00 UT
    apparentSun(s, {1992, 10, 13});
    EXPECT_NEAR(s.declinationRad, -7.78507 * radPerDeg, 1e-7);
    // The mean sun stands 165° before the meridian; the apparent sun E/4 degrees later.
    // E is given to 0.1 s, which is 0.0004° of hour angle.
    EXPECT_NEAR(s.hourAngleDeg, -165 + equationOfTimeMin / 4, 4e-4);
    EXPECT_NEAR(s.hourAngleRad, s.hourAngleDeg * radPerDeg, 1e-6);
}
}  // namespace
}  // namespace meridiana
