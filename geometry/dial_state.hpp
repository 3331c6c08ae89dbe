#pragma once
// The variables of one calculation, with their fixed meanings. Every number
// is a single; every assignment rounds once, when it is stored.

namespace meridiana {

struct DialState {
    // Entered (degrees, centimetres, hours).
    float latitude = 0, longitude = 0, wallAzimuth = 0, gnomonLength = 0, timeZone = 0;
    // Derived once after the entry.
    float piValue = 0, degToRad = 0, latitudeRad = 0, wallAzimuthRad = 0;
    // Set by the loops of the table and the plot, and by the geometry.
    float clockTime = 0, hourAngleDeg = 0, hourAngleRad = 0;
    float seasonIndex = 0, declinationRad = 0;
    float sunAltitude = 0, sunAzimuth = 0, wallRelativeAzimuth = 0;
    float shadowX = 0, shadowY = 0;
    // The radial point and the oblique gnomon.
    float radialYUnit = 0, radialXUnit = 0;
    float radialY = 0, radialX = 0, obliqueGnomonLength = 0;
};

}  // namespace meridiana
