#include "drawing/dial_angles.hpp"

#include <cmath>
#include <numbers>

#include "geometry/dial_geometry.hpp"

namespace meridiana {

namespace {

constexpr double degreesPerRadian = 180 / std::numbers::pi;

double inDegrees(double radians) { return radians * degreesPerRadian; }

// -180 to 180 degrees.
double normalizedDegrees(double degrees) {
    const double r = std::remainder(degrees, 360.0);
    return r == -180 ? 180 : r;
}

WallPoint unit(double x, double y) {
    const double length = std::hypot(x, y);
    return {x / length, y / length};
}

// A line's angle from the vertical, read on its upper half: positive when
// that half leans to the right; a horizontal line is at 90.
double angleFromVertical(const WallPoint& direction) {
    if (direction.y == 0) return 90;
    return inDegrees(std::atan(direction.x / direction.y));
}

}  // namespace

bool facesEastOrWest(const DialState& s) {
    return s.wallAzimuth == 0.0f || s.wallAzimuth == 180.0f || s.wallAzimuth == 360.0f;
}

DialAngles dialAngles(DialState& s) {
    DialAngles a;
    a.styleParallelToWall = facesEastOrWest(s);
    a.obliqueGnomonInclinationDeg = obliqueGnomonInclination(s);
    // The wall faces its base line's azimuth plus 90 degrees; South is 180.
    a.wallDeclinationDeg = normalizedDegrees(static_cast<double>(s.wallAzimuth) - 90);
    const double latitudeRad = s.latitudeRad;
    const double azimuthRad = s.wallAzimuthRad;
    if (a.styleParallelToWall) {
        // The Earth's axis seen on a wall along the meridian: it rises at the
        // latitude toward North, which is to the right on an East wall
        // (azimuth 0) and to the left on a West wall.
        a.substyleDirection = unit(std::cos(azimuthRad), std::tan(latitudeRad));
        a.substyleFromVerticalDeg = angleFromVertical(*a.substyleDirection);
        return a;
    }
    dialResults(s);
    a.obliqueGnomonLength = s.obliqueGnomonLength;
    a.radialPoint = WallPoint{s.radialX, s.radialY};
    a.styleHeightDeg = inDegrees(std::asin(static_cast<double>(s.gnomonLength) / s.obliqueGnomonLength));
    if (s.radialX != 0.0f || s.radialY != 0.0f) {
        a.substyleDirection = unit(s.radialX, s.radialY);
        a.substyleFromVerticalDeg = angleFromVertical(*a.substyleDirection);
    }
    return a;
}

}  // namespace meridiana
