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

// The five values of an entry as the entry stores them (degrees,
// centimetres, hours): what the command line reads, what a finished run hands
// on, and all that a job starts from.
struct EnteredValues {
    float latitude = 0, longitude = 0, wallAzimuth = 0, gnomonLength = 0, timeZone = 0;
};

// A calculation that starts from the entered values: every other variable 0
// until the operation that sets it.
inline DialState calculationOf(const EnteredValues& v) {
    DialState s;
    s.latitude = v.latitude;
    s.longitude = v.longitude;
    s.wallAzimuth = v.wallAzimuth;
    s.gnomonLength = v.gnomonLength;
    s.timeZone = v.timeZone;
    return s;
}

inline EnteredValues enteredIn(const DialState& s) {
    return {s.latitude, s.longitude, s.wallAzimuth, s.gnomonLength, s.timeZone};
}

}  // namespace meridiana
