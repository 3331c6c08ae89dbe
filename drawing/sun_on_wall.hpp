#pragma once
// One shadow point of the template, found exactly as the hour-line table
// finds it, and whether the sun reaches the wall there.
//
// The shadow point is in wall centimetres (origin at the gnomon's foot, X to
// the right facing the wall, Y up): single(shadowX x gnomonLength), the very
// single the table prints. A point that does not exist (the sun in the wall's
// plane, sunInWallPlane, where the table prints infinity) or whose geometry
// faults is absent. One case differs from the table: at an hour angle of
// exactly 0 with the declination above the latitude the sun stands due
// North, where the table takes it due South; the point is then the table's
// with Y of the other sign.
#include <optional>

#include "drawing/drawing.hpp"
#include "geometry/dial_state.hpp"

namespace meridiana {

struct ShadowSample {
    std::optional<WallPoint> point;  // absent: no shadow point
    bool lit = false;                // the sun above the horizon and in front of the wall
};

// True when the sun of the last ShadowPoint call stands above the horizon
// (sunAltitude > 0) and in front of the wall (wallRelativeAzimuth within
// -pi/2 and pi/2, modulo 2 pi).
bool sunReachesWall(const DialState& s);

// The declination of `degrees` (a single) in radians, rounded once the way
// seasonDeclination rounds: -23.5, 0 and 23.5 give its three values bit for bit.
float declinationFromDegrees(const DialState& s, float degrees);

// The shadow point at clockTime (hours) and declinationRad (radians) on a
// state after deriveAngles. It sets clockTime, the hour angle, the
// declination and the shadow variables of s; a fault leaves them where it
// stopped and gives an absent point.
ShadowSample shadowAt(DialState& s, float clockTime, float declinationRad);

// The same for the declination already in s.declinationRad and the hour
// angle already set for s.clockTime (the table's order of calls).
ShadowSample shadowHere(DialState& s);

}  // namespace meridiana
