#pragma once
// The sampled curves of a template, in wall centimetres, on a state after
// deriveAngles. Each sample is a shadow point found as sun_on_wall.hpp finds
// it, with its lit flag; where the sun stops reaching the wall between two
// samples the curve runs on to the exact end (geometry/lit_end.hpp).
// pieces.hpp turns the samples into lines.
#include <vector>

#include "drawing/sun_on_wall.hpp"
#include "geometry/dial_state.hpp"

namespace meridiana {

// The declinations along an hour line, in degrees: the multiples of this
// step between the solstices (exact in single precision, so 0 is hit
// exactly), and the solstices themselves.
inline constexpr float hourLineDeclinationStepDeg = 0.25f;
// Samples of clock time along a day: one a minute.
inline constexpr int daySamplesPerHour = 60;
// A lit end is found to this distance on the wall, in cm: a tenth of what
// a drawing needs.
inline constexpr double litEndToleranceCm = 0.001;

// The declinations the hour lines run between, as the singles stored for
// them (radians): the sun's extremes of the year (geometry/solstices.hpp).
struct SolsticeRange {
    float decemberRad = 0, juneRad = 0;
};
SolsticeRange solsticeRange(int year);

// The shadow points of one clock time (hours) from the December solstice's
// declination to the June one's: the hour line through them, with its lit
// ends.
std::vector<ShadowSample> hourLineSamples(DialState& s, float clockTime, SolsticeRange solstices);

// The shadow points of one declination (radians) through the day, clock time
// 0 to 24 at one sample a minute, with its lit ends: a date line. Clock times
// whose hour angle lies beyond -180 to 180 degrees belong to the day before
// or after and are left out, so the curve is one day's; a minute without a
// shadow point within the day is left out too, so its neighbours join.
std::vector<ShadowSample> dateLineSamples(DialState& s, float declinationRad);

// True when the hour angle set for the clock time lies within one day of
// the meridian, -180 to 180 degrees.
bool withinTheDay(const DialState& s);

}  // namespace meridiana
