#include "drawing/wall_shadow.hpp"

#include <cmath>
#include <numbers>

namespace meridiana {

namespace {
constexpr long double radiansPerDegree = std::numbers::pi_v<long double> / 180;
constexpr long double baseLineToFacingDeg = 90;
}  // namespace

WallSite wallSiteOf(const DialState& entered) {
    return {static_cast<long double>(entered.latitude) * radiansPerDegree,
            (static_cast<long double>(entered.wallAzimuth) + baseLineToFacingDeg) * radiansPerDegree,
            static_cast<long double>(entered.gnomonLength)};
}

SunDirection sunDirection(long double latitudeRad, long double hourAngleRad, long double declinationRad) {
    const long double sinPhi = std::sin(latitudeRad), cosPhi = std::cos(latitudeRad);
    const long double sinD = std::sin(declinationRad), cosD = std::cos(declinationRad);
    const long double cosH = std::cos(hourAngleRad);
    return {-cosD * std::sin(hourAngleRad), cosPhi * sinD - sinPhi * cosD * cosH, sinPhi * sinD + cosPhi * cosD * cosH};
}

ShadowSample wallShadow(const WallSite& wall, long double hourAngleRad, long double declinationRad) {
    const SunDirection sun = sunDirection(wall.latitudeRad, hourAngleRad, declinationRad);
    const long double sinA = std::sin(wall.facingAzimuthRad), cosA = std::cos(wall.facingAzimuthRad);
    // Along the wall's outward normal (sin A, cos A, 0) and along its
    // rightward direction for an observer facing it (-cos A, sin A, 0).
    const long double facing = sun.east * sinA + sun.north * cosA;
    const long double rightward = -sun.east * cosA + sun.north * sinA;
    if (!(std::fabs(facing) >= shadowPlaneMargin)) return {};
    // The tip stands gnomonCm out along the normal; its shadow is where the
    // ray from the tip away from the sun meets the wall.
    const long double scale = -wall.gnomonCm / facing;
    const WallPoint point{static_cast<double>(scale * rightward), static_cast<double>(scale * sun.up)};
    if (!std::isfinite(point.x) || !std::isfinite(point.y)) return {};
    return {point, sun.up > 0 && facing > 0};
}

}  // namespace meridiana
