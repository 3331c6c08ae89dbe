#pragma once
// The dial geometry: each operation reads and writes the calculation's
// variables (DialState). Every value is a single, rounded once when stored.
// A checked operation that faults throws Fault with the routine and step
// (Routine::..., the step numbers in dial_geometry.cpp).
#include "geometry/dial_state.hpp"

namespace meridiana {

// deriveAngles: the constants and the entered angles in radians.
//   Given:    latitude        degrees, North positive
//             wallAzimuth     degrees from North, clockwise
//   Returned: piValue         3.141593 (the single 0x40490FDC)
//             degToRad        radians per degree, piValue / 180
//             latitudeRad     radians
//             wallAzimuthRad  radians
void deriveAngles(DialState& s);

// hourAngle: the sun's hour angle at a clock time of the zone.
//   Given:    clockTime       hours of the zone's clock
//             timeZone        hours ahead of Greenwich
//             longitude       degrees, East positive
//             degToRad        radians per degree
//   Returned: hourAngleDeg    degrees, 0 at true noon, positive after it
//             hourAngleRad    radians
void hourAngle(DialState& s);

// The table counts the seasons -1, 0, 1; the plot 1, 2, 3.
enum class SeasonNumbering { Table, Plot };

// seasonDeclination: the sun's declination on one of the three days.
//   Given:    seasonIndex     -1, 0, 1 (Table) or 1, 2, 3 (Plot): the
//                             December solstice, the equinoxes, the June one
//             degToRad        radians per degree
//   Returned: declinationRad  radians, -23.5, 0 or 23.5 degrees
void seasonDeclination(DialState& s, SeasonNumbering numbering);

// sunInWallPlane: whether the sun lies in the wall's plane and casts no
// shadow point: the equinox sun at an hour angle of exactly -90 or +90
// degrees on a wall of azimuth exactly 90 (facing due South). Every other
// sun goes through ShadowPoint.
//   Given:    wallAzimuth     degrees
//             declinationRad  radians
//             hourAngleDeg    degrees
//   Returned: (the answer; nothing stored)
bool sunInWallPlane(const DialState& s);

// ShadowPoint: the sun in the sky and the shadow of the gnomon's tip.
//   Given:    declinationRad  radians
//             latitudeRad     radians
//             hourAngleDeg    degrees (0 puts the sun due South)
//             hourAngleRad    radians
//             wallAzimuthRad  radians
//             piValue         the program's pi
//   Returned: sunAltitude     radians above the horizon
//             sunAzimuth      radians from North, clockwise
//             wallRelativeAzimuth  radians: the sun's azimuth seen from the
//                             wall's normal, 0 straight in front of it
//             shadowX         gnomon lengths from the foot, right positive
//                             looking at the wall
//             shadowY         gnomon lengths from the foot, up positive
//   Raises:   Fault in Routine::ShadowPoint where a step's arithmetic
//             faults: an overflow, a division by zero, the root of a
//             negative number.
void ShadowPoint(DialState& s);

// unitRadialPoint: the radial point, where the hour lines meet, for the plot.
//   Given:    latitudeRad     radians
//             wallAzimuth     degrees (90 puts the point on the vertical)
//             wallAzimuthRad  radians
//   Returned: radialYUnit     gnomon lengths from the foot, up positive
//             radialXUnit     gnomon lengths from the foot, right positive
//   Raises:   Fault in Routine::UnitRadialPoint where a step's arithmetic
//             faults (a wall facing East or West has no radial point).
void unitRadialPoint(DialState& s);

// dialResults: the radial point and the oblique gnomon, for the results
// screen; each computed afresh from the angles, not scaled from the unit ones.
//   Given:    latitudeRad     radians
//             wallAzimuth     degrees
//             wallAzimuthRad  radians
//             gnomonLength    cm, the gnomon perpendicular to the wall
//   Returned: radialY         cm from the foot, up positive
//             radialX         cm from the foot, right positive
//             obliqueGnomonLength  cm, from the radial point to the tip
//   Raises:   Fault in Routine::DialResults, as unitRadialPoint.
void dialResults(DialState& s);

// obliqueGnomonInclination: the oblique gnomon's angle to the wall's
// horizontal plane, single(90 - latitude): held by no variable, computed
// where it is printed.
//   Given:    latitude        degrees
//   Returned: (the inclination, degrees; nothing stored)
float obliqueGnomonInclination(const DialState& s);

}  // namespace meridiana
