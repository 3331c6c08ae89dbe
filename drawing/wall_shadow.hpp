#pragma once
// The vector form's sun (geometry/sun_on_wall_vector.hpp) as a shadow point
// of the template, in centimetres: the historic hours take every point from
// it, apart from the table's single-precision arithmetic.
//
// Frame: origin at the foot of the perpendicular gnomon, X to the right of
// an observer facing the wall, Y up, centimetres.
#include "drawing/sun_on_wall.hpp"
#include "geometry/dial_state.hpp"
#include "geometry/sun_on_wall_vector.hpp"

namespace meridiana {

// A wall as the vector form sees it: the entered latitude, wall azimuth and
// gnomon length (degrees, cm), and the latitude in radians with the true pi.
struct WallSite {
    DialState entered;
    long double latitudeRad = 0;
    long double gnomonCm = 1;
};

WallSite wallSiteOf(const DialState& entered);

// The shadow point for the sun at this hour angle (radians, positive in the
// afternoon) and declination (radians): none where the sun lies within the
// vector form's margin of the wall's plane; lit where the sun stands above
// the true horizon and in front of the wall.
ShadowSample wallShadow(const WallSite& wall, long double hourAngleRad, long double declinationRad);
ShadowSample shadowOf(const WallSite& wall, const SunOnWall& sun);

}  // namespace meridiana
