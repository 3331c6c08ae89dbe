#pragma once
// The gnomon sheet: the plate that stands square to the wall along the
// substyle, at full size, to cut out and fix. A Drawing of its own, in cm
// with the origin at the foot of the perpendicular gnomon and y up: the wall
// leg runs along y = 0 toward +x, to the radial point at x = L = g / tan ψ;
// the perpendicular gnomon from (0, 0) up to the nodus at (0, g); the polar
// style, the slanted side, from the nodus down to the radial point, where
// every vertex of it lies on y = g (1 − x / L). The mounting tab, 1.5 cm
// wide, lies below y = 0 along the wall leg, with its fold on y = 0.
//
// ψ, the style's height above the wall, is asin |cos φ · cos D| (φ the
// latitude, D the wall's declination from South). Where the radial point lies
// outside the area, the wall leg ends where the substyle leaves the area and
// the outline is a trapezoid whose slanted side is still the style. On a wall
// facing due East or West the style is parallel to the wall at height g: the
// outline is a rectangle of height g over the substyle's extent in the area,
// with the foot where it lies along it.
#include <optional>

#include "drawing/dial_angles.hpp"
#include "drawing/drawing.hpp"
#include "geometry/dial_state.hpp"

namespace meridiana {

inline constexpr double mountingTabCm = 1.5;

struct GnomonShape {
    double gnomonCm = 0;           // g
    double styleHeightDeg = 0;     // ψ
    std::optional<double> wallLegCm;    // L, absent on an East or West wall (and 0 for a style square to the wall)
    std::optional<double> styleCm;      // g / sin ψ, absent on an East or West wall
    double legStartCm = 0, legEndCm = 0;  // the plate's extent along the substyle (x), the foot at 0
    bool cutAtArea = false;        // the radial point lies beyond the area: a trapezoid
};

// The shape for the entered values of s (after deriveAngles), the dial's
// angles and the template's area.
GnomonShape gnomonShape(const DialState& s, const DialAngles& angles, const WallArea& area);

// The sheet: outline (closed, tab included), fold, foot, nodus, radial point
// (where it lies on the plate), the ψ arc, and the labels (lengths in cm,
// the angle, how to fix it). Its area frames all of it with a margin.
Drawing gnomonSheet(const GnomonShape& shape);

}  // namespace meridiana
