// The dial geometry. Each formula is one assignment: evaluated in the
// extended format in the order its parentheses give, rounded once by
// single() when stored. Each step marks its place first, so a fault raised
// inside it names the step; the caller's place is back once an operation returns.
#include "geometry/dial_geometry.hpp"

#include <bit>

#include "core/fault.hpp"
#include "geometry/numeric.hpp"

namespace meridiana {

namespace {
// 3.141593 as a single: one unit in the last place above the single nearest
// to pi. Every result depends on this exact value.
const float piConstant = std::bit_cast<float>(0x40490FDCu);

// The angle whose sine (or cosine, for the azimuth) was stored in the step
// before, taken through the arc tangent: atan(e / sqrt(1 - e^2)).
Extended arcSineThroughTangent(float e) { return atan(ext(e) / sqrt(ext(1.0f) - pow2(e))); }
}  // namespace

void deriveAngles(DialState& s) {
    RoutinePlace place(Routine::DeriveAngles);
    place.step(1);
    s.piValue = piConstant;
    place.step(2);
    s.degToRad = single(ext(s.piValue) / 180.0f);
    place.step(3);
    s.latitudeRad = single(ext(s.latitude) * s.degToRad);
    place.step(4);
    s.wallAzimuthRad = single(ext(s.wallAzimuth) * s.degToRad);
}

void hourAngle(DialState& s) {
    RoutinePlace place(Routine::HourAngle);
    place.step(1);
    s.hourAngleDeg = single(((ext(s.clockTime) + (-12.0f)) - s.timeZone) * 15.0f + s.longitude);
    place.step(2);
    s.hourAngleRad = single(ext(s.hourAngleDeg) * s.degToRad);
}

void seasonDeclination(DialState& s, SeasonNumbering numbering) {
    RoutinePlace place(Routine::SeasonDeclination);
    place.step(1);
    // The plot counts the seasons 1, 2, 3, the table -1, 0, 1; the offset k
    // is -1, 0 or 1 either way, so both give the same three values.
    const Extended k = numbering == SeasonNumbering::Plot ? ext(s.seasonIndex) + (-2.0f) : ext(s.seasonIndex);
    s.declinationRad = single((k * s.degToRad) * 23.5f);
}

bool sunInWallPlane(const DialState& s) {
    return s.wallAzimuth == 90.0f && s.declinationRad == 0.0f && (s.hourAngleDeg == -90.0f || s.hourAngleDeg == 90.0f);
}

void ShadowPoint(DialState& s) {
    RoutinePlace place(Routine::ShadowPoint);
    place.step(1);  // sine of the altitude
    s.sunAltitude = single(sin(s.declinationRad) * sin(s.latitudeRad) +
                           (cos(s.latitudeRad) * cos(s.hourAngleRad)) * cos(s.declinationRad));
    place.step(2);  // the altitude
    s.sunAltitude = single(arcSineThroughTangent(s.sunAltitude));

    place.step(3);  // at the meridian the sun stands due South
    if (s.hourAngleDeg == 0.0f) {
        s.sunAzimuth = s.piValue;
    } else {
        place.step(4);  // cosine of the azimuth
        s.sunAzimuth = single((sin(s.declinationRad) * cos(s.latitudeRad) -
                               (cos(s.declinationRad) * sin(s.latitudeRad)) * cos(s.hourAngleRad)) /
                              cos(s.sunAltitude));
        place.step(5);  // the azimuth of a morning sun, 0 to pi
        s.sunAzimuth = single(ext(s.piValue) / 2.0f - arcSineThroughTangent(s.sunAzimuth));
        place.step(6);  // an afternoon sun stands West of the meridian
        if (s.hourAngleDeg > 0.0f) s.sunAzimuth = single(ext(2.0f) * s.piValue - s.sunAzimuth);
    }

    place.step(7);
    s.wallRelativeAzimuth = single((ext(s.sunAzimuth) - s.wallAzimuthRad) - ext(s.piValue) / 2.0f);
    place.step(8);
    s.shadowX = single(tan(s.wallRelativeAzimuth));
    place.step(9);
    s.shadowY = single((-tan(s.sunAltitude)) / cos(s.wallRelativeAzimuth));
}

void unitRadialPoint(DialState& s) {
    RoutinePlace place(Routine::UnitRadialPoint);
    place.step(1);
    s.radialYUnit = single(tan(s.latitudeRad) / sin(s.wallAzimuthRad));
    place.step(2);
    s.radialXUnit = 0.0f;
    place.step(3);
    if (s.wallAzimuth != 90.0f) s.radialXUnit = single(ext(1.0f) / tan(s.wallAzimuthRad));
}

void dialResults(DialState& s) {
    RoutinePlace place(Routine::DialResults);
    place.step(1);
    // Computed afresh, not scaled from radialYUnit: one rounding only.
    s.radialY = single((tan(s.latitudeRad) / sin(s.wallAzimuthRad)) * s.gnomonLength);
    place.step(2);
    s.radialX = 0.0f;
    if (s.wallAzimuth != 90.0f) s.radialX = single(ext(s.gnomonLength) / tan(s.wallAzimuthRad));
    place.step(3);
    s.obliqueGnomonLength = single(sqrt((pow2(s.gnomonLength) + pow2(s.radialY)) + pow2(s.radialX)));
}

float obliqueGnomonInclination(const DialState& s) {
    RoutinePlace place(Routine::DialResults);
    place.step(4);
    return single(ext(90.0f) - s.latitude);
}

}  // namespace meridiana
