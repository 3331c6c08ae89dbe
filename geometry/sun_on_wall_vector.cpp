#include "geometry/sun_on_wall_vector.hpp"

#include <cmath>
#include <numbers>

namespace meridiana {

long double radiansOf(long double degrees) { return degrees * (std::numbers::pi_v<long double> / 180.0L); }

SunOnWall sunOnWallVector(const DialState& s, long double hourAngleRad, long double declinationRad) {
    const long double phi = radiansOf(s.latitude), delta = declinationRad, h = hourAngleRad;
    // The sun's direction: East, North, up.
    const long double east = -std::cos(delta) * std::sin(h);
    const long double north = std::cos(phi) * std::sin(delta) - std::sin(phi) * std::cos(delta) * std::cos(h);
    const long double up = std::sin(phi) * std::sin(delta) + std::cos(phi) * std::cos(delta) * std::cos(h);
    // The azimuth the wall faces, a quarter turn clockwise from its base
    // line: its outward normal (sin, cos, 0) and, for one facing it, the
    // right-hand direction along it (-cos, sin, 0).
    const long double facing = radiansOf(s.wallAzimuth + 90.0L);
    const long double normalEast = std::sin(facing), normalNorth = std::cos(facing);
    SunOnWall sun;
    sun.towardWall = east * normalEast + north * normalNorth;
    sun.altitudeSine = up;
    // The tip stands one gnomon length out along the normal; its shadow is
    // tip - t * sun with t such that the point lies on the wall.
    sun.x = (east * normalNorth - north * normalEast) / sun.towardWall;
    sun.y = -up / sun.towardWall;
    return sun;
}

}  // namespace meridiana
