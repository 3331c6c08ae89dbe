#include "drawing/sun_on_wall.hpp"

#include <cmath>
#include <numbers>

#include "core/fault.hpp"
#include "geometry/dial_geometry.hpp"
#include "geometry/numeric.hpp"

namespace meridiana {

bool sunReachesWall(const DialState& s) {
    if (!(s.sunAltitude > 0.0f)) return false;
    const double relative = std::remainder(static_cast<double>(s.wallRelativeAzimuth), 2 * std::numbers::pi);
    return std::fabs(relative) < std::numbers::pi / 2;
}

float declinationFromDegrees(const DialState& s, float degrees) { return single(ext(degrees) * s.degToRad); }

namespace {

// At the meridian ShadowPoint takes the sun due South, as the table prints
// it; with the declination above the latitude it passes North of the zenith
// and stands due North, half a turn round: the same X, the other side of
// the foot's horizontal, and in front of the wall where the table has it
// behind. Only an hour angle of exactly 0 meets this: a minute of clock
// time on a meridian a whole number of quarter degrees from the zone's.
void turnToTheNorthAtTheMeridian(DialState& s) {
    if (s.hourAngleDeg != 0.0f || !(s.declinationRad > s.latitudeRad)) return;
    s.sunAzimuth = 0.0f;
    s.wallRelativeAzimuth = single((ext(s.sunAzimuth) - s.wallAzimuthRad) - ext(s.piValue) / 2.0f);
    s.shadowY = -s.shadowY;
}

}  // namespace

ShadowSample shadowHere(DialState& s) {
    if (sunInWallPlane(s)) return {};
    try {
        ShadowPoint(s);
        turnToTheNorthAtTheMeridian(s);
        const WallPoint point{single(ext(s.shadowX) * s.gnomonLength), single(ext(s.shadowY) * s.gnomonLength)};
        return {point, sunReachesWall(s)};
    } catch (const Fault&) {
        // The square root of a value rounded just below zero, the sun in the
        // zenith, a coordinate beyond the single range: a gap, not a stop.
        return {};
    }
}

ShadowSample shadowAt(DialState& s, float clockTime, float declinationRad) {
    s.clockTime = clockTime;
    try {
        hourAngle(s);
    } catch (const Fault&) {
        return {};
    }
    s.declinationRad = declinationRad;
    return shadowHere(s);
}

}  // namespace meridiana
