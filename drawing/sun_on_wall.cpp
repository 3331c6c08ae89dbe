#include "drawing/sun_on_wall.hpp"

#include <cmath>
#include <numbers>

#include "core/fault.hpp"
#include "geometry/dial_geometry.hpp"
#include "geometry/numeric.hpp"
#include "geometry/sun_on_wall_vector.hpp"

namespace meridiana {

bool sunReachesWall(const DialState& s) {
    if (!(s.sunAltitude > 0.0f)) return false;
    const double relative = std::remainder(static_cast<double>(s.wallRelativeAzimuth), 2 * std::numbers::pi);
    return std::fabs(relative) < std::numbers::pi / 2;
}

float declinationFromDegrees(const DialState& s, float degrees) { return single(ext(degrees) * s.degToRad); }

namespace {

// An hour angle of 360° is the meridian again, a day later.
bool nearTheMeridian(const DialState& s) {
    return std::fabs(std::remainder(static_cast<double>(s.hourAngleDeg), 360.0)) < vectorFormBandDeg;
}

ShadowSample vectorFormOrNothing(const DialState& s, const SunOnWall& sun) {
    try {
        const WallPoint point{single(Extended::fromLong(sun.x * s.gnomonLength)),
                              single(Extended::fromLong(sun.y * s.gnomonLength))};
        return {point, sun.lit()};
    } catch (const Fault&) {
        return {};  // beyond the single range
    }
}

}  // namespace

ShadowSample shadowHere(DialState& s) {
    if (sunInWallPlane(s)) return {};
    const SunOnWall sun = sunOnWallVector(s, radiansOf(s.hourAngleDeg), s.declinationRad);
    if (inWallPlane(sun)) return {};
    if (nearTheMeridian(s)) return vectorFormOrNothing(s, sun);
    try {
        ShadowPoint(s);
        const WallPoint point{single(ext(s.shadowX) * s.gnomonLength), single(ext(s.shadowY) * s.gnomonLength)};
        return {point, sunReachesWall(s)};
    } catch (const Fault&) {
        // The square root of a cosine rounded past ±1 next to the zenith, a
        // coordinate beyond the single range: the vector form has the point,
        // if the single range holds it.
        return vectorFormOrNothing(s, sun);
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
