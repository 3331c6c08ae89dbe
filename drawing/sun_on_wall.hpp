#pragma once
// One shadow point of the template and the CSVs, and whether the sun reaches
// the wall there.
//
// The shadow point is in wall centimetres (origin at the gnomon's foot, X to
// the right facing the wall, Y up). Beyond vectorFormBandDeg of hour angle
// from the meridian it is single(shadowX x gnomonLength), the very single the
// table prints, and its light is the table's sun. Within the band ShadowPoint
// reaches the azimuth through a cosine near ±1, which loses its digits and
// may round past 1 and fault: there the point and its light come from the
// vector form (geometry/sun_on_wall_vector.hpp), rounded to single once. The
// sun in the wall's plane (within wallPlaneMargin, on any wall) gives no
// point; a point whose arithmetic faults outside the band (the azimuth's
// cosine rounded past ±1 next to the zenith) comes from the vector form too,
// and only one beyond the single range is absent.
#include <optional>

#include "drawing/drawing.hpp"
#include "geometry/dial_state.hpp"

namespace meridiana {

// Measured over latitudes -70 to 70, every wall and declination: within 2
// gnomon lengths of the foot ShadowPoint's singles stray from the vector
// form by more than 1e-4 gnomon lengths (0.01 mm per 10 cm) only within
// 0.13° of the meridian, and by 2.6e-5 at 0.5° (bench/tools/shadow_band.cpp).
inline constexpr float vectorFormBandDeg = 0.5f;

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
