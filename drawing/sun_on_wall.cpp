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

ShadowSample shadowHere(DialState& s) {
    if (sunInWallPlane(s)) return {};
    try {
        ShadowPoint(s);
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
