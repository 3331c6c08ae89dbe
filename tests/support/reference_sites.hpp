#pragma once
// The sites of the independent reference script (geometry/reference_geometry.py)
// with the stored singles it computed, as bit patterns, and the state of a
// calculation right after the entry.
#include <array>
#include <cstdint>
#include <vector>

#include "geometry/dial_geometry.hpp"

namespace meridiana::testing {

using Bits = std::uint32_t;

struct Entry {
    float latitude, longitude, wallAzimuth, gnomonLength, timeZone;
};
struct ReferencePoint {
    float clockTime;
    int season;  // -1 winter, 0 equinox, 1 summer, as the table counts
    // hourAngleDeg, hourAngleRad, declinationRad, sunAltitude, sunAzimuth,
    // wallRelativeAzimuth, shadowX, shadowY
    std::array<Bits, 8> bits;
};
struct ReferenceSite {
    const char* name;
    Entry entry;
    // degToRad, latitudeRad, wallAzimuthRad, radialYUnit, radialXUnit,
    // radialY, radialX, obliqueGnomonLength
    std::array<Bits, 8> radial;
    std::vector<ReferencePoint> points;
};

// Sites on both hemispheres, walls facing SE, S, SW, N and NE, a wall just
// off 90, the wall of azimuth 180 and latitude 90.
inline const std::vector<ReferenceSite> referenceSites = {
#include "geometry/reference_cases.inc"
};

// The five values entered and deriveAngles done.
inline DialState derived(const Entry& e) {
    DialState s = calculationOf({e.latitude, e.longitude, e.wallAzimuth, e.gnomonLength, e.timeZone});
    deriveAngles(s);
    return s;
}

}  // namespace meridiana::testing
