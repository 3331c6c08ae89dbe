#pragma once
// The dial geometry: each operation reads and writes the calculation's variables.
#include "geometry/dial_state.hpp"

namespace meridiana {

// piValue, degToRad, latitudeRad, wallAzimuthRad from the entered values.
void deriveAngles(DialState& s);
// hourAngleDeg, hourAngleRad for clockTime.
void hourAngle(DialState& s);
// The table counts the seasons -1, 0, 1; the plot 1, 2, 3.
enum class SeasonNumbering { Table, Plot };
// declinationRad for seasonIndex.
void seasonDeclination(DialState& s, SeasonNumbering numbering);
// Whether the sun of declinationRad at hourAngleDeg lies in the wall's plane
// and casts no shadow point: the equinox sun (declination 0) at an hour angle
// of exactly -90 or +90 degrees on a wall of azimuth exactly 90 (facing due
// South). Every other sun goes through ShadowPoint.
bool sunInWallPlane(const DialState& s);
// sunAltitude, sunAzimuth, wallRelativeAzimuth, shadowX, shadowY.
void ShadowPoint(DialState& s);
// radialYUnit, radialXUnit (gnomon lengths), for the plot.
void unitRadialPoint(DialState& s);
// radialY, radialX, obliqueGnomonLength (centimetres), for the results screen.
void dialResults(DialState& s);
// The inclination of the oblique gnomon in degrees, single(90 - latitude):
// held by no variable, computed where it is printed.
float obliqueGnomonInclination(const DialState& s);

}  // namespace meridiana
