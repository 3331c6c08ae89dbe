#include "geometry/sun_on_date.hpp"

#include <cmath>
#include <numbers>

#include "geometry/numeric.hpp"
#include "geometry/solar_model.hpp"

namespace meridiana {

namespace {
constexpr long double radPerDeg = std::numbers::pi_v<long double> / 180.0L;
}  // namespace

float storedDeclinationRad(long double declinationDeg) { return single(Extended::fromLong(declinationDeg * radPerDeg)); }

void storeDeclination(DialState& s, long double declinationDeg) { s.declinationRad = storedDeclinationRad(declinationDeg); }

void apparentSun(DialState& s, CalendarDate date) {
    const SunAtClock sun = sunAtClock(date, s.clockTime, s.timeZone);
    storeDeclination(s, sun.place.declinationDeg);
    const long double meanSunDeg =
        ((static_cast<long double>(s.clockTime) - 12.0L) - s.timeZone) * 15.0L + s.longitude;
    // Within -180 to 180, so that ShadowPoint's morning and afternoon test
    // reads the sign right when E carries the sun past midnight.
    const long double hourAngleDeg = std::remainder(meanSunDeg + sun.hourAngleOffsetDeg, 360.0L);
    s.hourAngleDeg = single(Extended::fromLong(hourAngleDeg));
    s.hourAngleRad = single(Extended::fromLong(hourAngleDeg * radPerDeg));
}

}  // namespace meridiana
