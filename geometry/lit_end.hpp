#pragma once
// Where a curve of the sun stops lighting the wall between two of its
// samples: the sun crosses the horizon (the shadow reaches the horizontal
// through the foot) or the wall's plane (the shadow runs off to infinity).
// Found by bisection on the curve's parameter with the vector form
// (sun_on_wall_vector.hpp), so an hour line or a date line can be drawn to
// its exact end rather than to its last lit sample.
#include <functional>
#include <vector>

#include "geometry/sun_on_wall_vector.hpp"

namespace meridiana {

// A shadow point in gnomon lengths from the foot (X right facing the wall, Y up).
struct ShadowXY {
    long double x = 0, y = 0;
};

// The sun at parameter t of a curve: a declination along an hour line, a
// clock time along a date line, a day along an analemma.
using SunAlongCurve = std::function<SunOnWall(long double t)>;

// litEndPath: the shadow points from the sample at litT (lit) toward the end, the sample
// at darkT not lit or without a point. Each point of the path is lit; a new
// one is kept when it lies more than tolerance (gnomon lengths) from the
// last kept, and the path ends at the last lit point found, which lies
// within tolerance of the end where the shadow reaches the horizon; where it
// runs off along the wall's plane the path ends once a point lies beyond
// reach (gnomon lengths, in X or Y) or the parameters can be halved no more.
// The sample at litT itself is not in the path; the path is empty when no
// lit point lies between the samples beyond it.
//   Given:    sunAt           the curve: SunOnWall at a parameter t
//             litT            t of the lit sample, in the curve's own
//                             unit: radians of declination along an hour
//                             line, hours of the clock along a date line
//             darkT           t of the unlit sample
//             tolerance       gnomon lengths
//             reach           gnomon lengths, in X or Y
//   Returned: (the path, ShadowXY in gnomon lengths; at most 129 points:
//             the bisection stops after 128 halvings)
std::vector<ShadowXY> litEndPath(const SunAlongCurve& sunAt, long double litT, long double darkT, long double tolerance,
                                 long double reach);

}  // namespace meridiana
