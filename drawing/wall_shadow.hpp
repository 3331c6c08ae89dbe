#pragma once
// The shadow of the gnomon's tip on a vertical wall, by the vector form of
// the sundial's geometry in long double: the sun's direction in the
// horizon's frame (East, North, up) projected through the tip onto the
// wall's plane. No step of it takes an arc cosine or a square root, so it
// holds everywhere, the meridian included; it stands apart from the table's
// single-precision arithmetic.
//
// Frame: origin at the foot of the perpendicular gnomon, X to the right of
// an observer facing the wall, Y up, centimetres.
#include "drawing/sun_on_wall.hpp"
#include "geometry/dial_state.hpp"

namespace meridiana {

// A wall as this formula sees it, from the entered values.
struct WallSite {
    long double latitudeRad = 0;
    // The direction the wall faces (its outward normal), clockwise from
    // North: the base line's azimuth plus 90 degrees.
    long double facingAzimuthRad = 0;
    long double gnomonCm = 1;
};

// From the entered latitude, wall azimuth and gnomon length (degrees, cm).
WallSite wallSiteOf(const DialState& entered);

// The sun's direction as a unit vector: East, North, up.
struct SunDirection {
    long double east = 0, north = 0, up = 0;
};
SunDirection sunDirection(long double latitudeRad, long double hourAngleRad, long double declinationRad);

// The shadow point for the sun at this hour angle (radians, positive in the
// afternoon) and declination (radians). No point where the sun lies within
// shadowPlaneMargin of the wall's plane (its direction's component along the
// wall's normal); lit where the sun stands above the true horizon and in
// front of the wall.
inline constexpr long double shadowPlaneMargin = 1e-12L;
ShadowSample wallShadow(const WallSite& wall, long double hourAngleRad, long double declinationRad);

}  // namespace meridiana
