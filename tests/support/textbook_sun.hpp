#pragma once
// The sun and the shadow of a vertical declining dial by the textbook
// formulas, in double, for checking the program's points: written from the
// books, not from the program's code.
//
// Forward: the altitude h and the azimuth A from South (West positive) of a
// sun of declination δ and hour angle H,
//   sin h = sin φ sin δ + cos φ cos δ cos H,
//   A = atan2(cos δ sin H, sin φ cos δ cos H − cos φ sin δ),
// and on a wall declining D from South (West positive) the shadow of the
// tip of a gnomon g, with a = A − D, at x = g tan a, y = −g tan h / cos a;
// the sun reaches the wall when h > 0 and cos a > 0.
//
// Backward: a wall point seen from the tip gives the sun's direction; its
// declination and hour angle come from the equatorial frame,
//   sin δ = cos φ n + sin φ u,  H = atan2(−e, cos φ u − sin φ n),
// with e, n, u its East, North and up parts.
#include <cmath>
#include <numbers>

#include "support/reference_sites.hpp"

namespace meridiana::testing {

inline constexpr double degree = std::numbers::pi / 180;

struct TextbookShadow {
    double x = 0, y = 0;     // cm from the foot, X right facing the wall, Y up
    bool lit = false;
    double altitudeDeg = 0;  // the sun's
    double fromWallDeg = 0;  // the sun's angle from the wall's plane, positive in front
};

// The wall's declination from South, West positive: the base line's azimuth
// less a quarter turn.
inline double wallDeclinationDeg(const Entry& e) { return static_cast<double>(e.wallAzimuth) - 90; }

inline TextbookShadow textbookShadow(const Entry& e, double declinationDeg, double hourAngleDeg) {
    const double phi = e.latitude * degree, d = declinationDeg * degree, h = hourAngleDeg * degree;
    const double sinAlt = std::sin(phi) * std::sin(d) + std::cos(phi) * std::cos(d) * std::cos(h);
    const double alt = std::asin(sinAlt);
    const double azimuth = std::atan2(std::cos(d) * std::sin(h), std::sin(phi) * std::cos(d) * std::cos(h) - std::cos(phi) * std::sin(d));
    const double a = azimuth - wallDeclinationDeg(e) * degree;
    TextbookShadow s;
    s.x = e.gnomonLength * std::tan(a);
    s.y = -e.gnomonLength * std::tan(alt) / std::cos(a);
    s.lit = alt > 0 && std::cos(a) > 0;
    s.altitudeDeg = alt / degree;
    s.fromWallDeg = std::asin(std::cos(alt) * std::cos(a)) / degree;
    return s;
}

struct SunOfPoint {
    double declinationDeg = 0, hourAngleDeg = 0;
    bool lit = false;  // the sun above the horizon (the point below the foot's horizontal)
};

// The sun whose shadow falls on the wall point (cm from the foot).
inline SunOfPoint sunOfPoint(const Entry& e, double x, double y) {
    const double facing = (static_cast<double>(e.wallAzimuth) + 90) * degree;  // from North, clockwise
    const double g = e.gnomonLength;
    // tip − point: g along the outward normal, −x along the wall's right, −y up.
    const double east = g * std::sin(facing) + x * std::cos(facing);
    const double north = g * std::cos(facing) - x * std::sin(facing);
    const double up = -y;
    const double length = std::hypot(east, north, up);
    const double phi = e.latitude * degree;
    const double ue = east / length, un = north / length, uu = up / length;
    SunOfPoint sun;
    sun.declinationDeg = std::asin(std::cos(phi) * un + std::sin(phi) * uu) / degree;
    sun.hourAngleDeg = std::atan2(-ue, std::cos(phi) * uu - std::sin(phi) * un) / degree;
    sun.lit = uu > 0;
    return sun;
}

// The angle (radians) a distance on the wall subtends at the tip, for
// tolerances on points that lie far from the foot.
inline double fromTipCm(const Entry& e, double x, double y) { return std::hypot(x, y, static_cast<double>(e.gnomonLength)); }

}  // namespace meridiana::testing
