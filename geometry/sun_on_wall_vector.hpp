#pragma once
// The sun on the wall by the vector form of the dial's geometry, in long
// double: the sun's direction and the wall's axes as unit vectors in the
// horizon's frame (East, North, up), and the shadow point where the ray from
// the sun through the gnomon's tip meets the wall. It is well conditioned
// everywhere, the meridian included, where ShadowPoint reaches the azimuth
// through its cosine, which loses its digits there or rounds past ±1.
//
// It takes the entered latitude and wall azimuth of s in degrees and turns
// them to radians in long double with the true pi, not through the stored
// single degToRad: a wall of azimuth 90 faces due South, and the noon line of
// its meridian lies at X = 0. Against ShadowPoint that moves a point by a few
// 1e-8 of its distance, far below its own roundings.
#include "geometry/dial_state.hpp"

namespace meridiana {

struct SunOnWall {
    // The shadow point in gnomon lengths from the foot (X to the right facing
    // the wall, Y up); infinite or meaningless where towardWall is 0.
    long double x = 0, y = 0;
    // The cosine of the angle between the sun and the wall's outward normal:
    // positive in front of the wall, 0 in its plane.
    long double towardWall = 0;
    // The sine of the sun's altitude: positive above the horizon.
    long double altitudeSine = 0;
    bool lit() const { return altitudeSine > 0 && towardWall > 0; }
};

// radiansOf: degrees to radians in long double, with the true pi.
//   Given:    degrees         degrees
//   Returned: (radians)
long double radiansOf(long double degrees);

// sunOnWallVector: the sun seen from the wall, and the shadow point.
//   Given:    latitude        degrees, of s (its other variables unread)
//             wallAzimuth     degrees from North, clockwise, of s
//             hourAngleRad    radians, West of the meridian positive
//             declinationRad  radians, North positive
//   Returned: x, y            gnomon lengths from the foot, X right facing
//                             the wall, Y up; infinite or meaningless where
//                             towardWall is 0 (no check: see inWallPlane)
//             towardWall      cosine, the sun against the wall's normal
//             altitudeSine    sine of the sun's altitude
//             (nothing stored in s)
SunOnWall sunOnWallVector(const DialState& s, long double hourAngleRad, long double declinationRad);

// Within this margin of the wall's plane (towardWall, about 2″ of arc) the
// sun gives no shadow point: it would lie beyond 100,000 gnomon lengths, and
// the stored angles' roundings (a few 1e-8) could not tell its side.
inline constexpr long double wallPlaneMargin = 1e-5L;
// inWallPlane:
//   Given:    towardWall      cosine, of the SunOnWall
//   Returned: (whether it lies within wallPlaneMargin of 0)
inline bool inWallPlane(const SunOnWall& sun) { return sun.towardWall > -wallPlaneMargin && sun.towardWall < wallPlaneMargin; }

}  // namespace meridiana
