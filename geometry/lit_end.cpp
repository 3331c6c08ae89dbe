#include "geometry/lit_end.hpp"

#include <cmath>

namespace meridiana {

namespace {

constexpr int halvingsAtMost = 128;  // a long double's significand gives out long before

bool givesLitPoint(const SunOnWall& sun) { return sun.lit() && !inWallPlane(sun); }

long double distance(const ShadowXY& a, const ShadowXY& b) { return std::hypot(a.x - b.x, a.y - b.y); }

}  // namespace

std::vector<ShadowXY> litEndPath(const SunAlongCurve& sunAt, long double litT, long double darkT, long double tolerance,
                                 long double reach) {
    std::vector<ShadowXY> path;
    const SunOnWall start = sunAt(litT);
    ShadowXY litPoint{start.x, start.y}, kept = litPoint;
    for (int i = 0; i < halvingsAtMost; ++i) {
        const long double mid = litT + (darkT - litT) / 2;
        if (mid == litT || mid == darkT) break;
        const SunOnWall sun = sunAt(mid);
        if (givesLitPoint(sun)) {
            litT = mid;
            litPoint = {sun.x, sun.y};
            if (distance(litPoint, kept) > tolerance) {
                path.push_back(litPoint);
                kept = litPoint;
            }
            if (std::fabs(litPoint.x) > reach || std::fabs(litPoint.y) > reach) break;
        } else {
            darkT = mid;
            // Across the horizon the shadow runs on continuously: once the
            // dark side's point is this close, so is the end.
            if (!inWallPlane(sun) && distance(litPoint, {sun.x, sun.y}) < tolerance) break;
        }
    }
    if (distance(litPoint, kept) > 0) path.push_back(litPoint);
    return path;
}

}  // namespace meridiana
