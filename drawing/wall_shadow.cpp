/*
 * Turns the sun's vector on the wall into a shadow point in centimetres, scaling by the gnomon in
 * long double and narrowing to double last.
 */
#include "drawing/wall_shadow.hpp"

#include <cmath>

namespace meridiana {

WallSite wallSiteOf(const DialState& entered) {
    return {entered, radiansOf(entered.latitude), static_cast<long double>(entered.gnomonLength)};
}

ShadowSample shadowOf(const WallSite& wall, const SunOnWall& sun) {
    if (inWallPlane(sun)) return {};
    const WallPoint point{static_cast<double>(sun.x * wall.gnomonCm), static_cast<double>(sun.y * wall.gnomonCm)};
    // A product beyond double's range gives the empty sample, never an infinite point.
    if (!std::isfinite(point.x) || !std::isfinite(point.y)) return {};
    return {point, sun.lit()};
}

ShadowSample wallShadow(const WallSite& wall, long double hourAngleRad, long double declinationRad) {
    return shadowOf(wall, sunOnWallVector(wall.entered, hourAngleRad, declinationRad));
}

}  // namespace meridiana
