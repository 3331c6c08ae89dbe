#pragma once
// The sampled curves of a template, in wall centimetres, on a state after
// deriveAngles. Each sample is a shadow point found as the table finds it
// (see sun_on_wall.hpp), with its lit flag; pieces.hpp turns them into lines.
#include <vector>

#include "drawing/sun_on_wall.hpp"
#include "geometry/dial_state.hpp"

namespace meridiana {

// The declinations along an hour line, in degrees: -23.5 to +23.5 by this
// step (exact in single precision, so 0 and both ends are hit exactly).
inline constexpr float hourLineDeclinationStepDeg = 0.25f;
// Samples of clock time along a day: one a minute.
inline constexpr int daySamplesPerHour = 60;

// The shadow points of one clock time (hours) from the winter solstice
// declination to the summer solstice one: the hour line through them.
std::vector<ShadowSample> hourLineSamples(DialState& s, float clockTime);

// The shadow points of one declination (radians) through the day, clock time
// 0 to 24 at one sample a minute: a date line. Clock times whose hour angle
// lies beyond -180 to 180 degrees belong to the day before or after and are
// left out, so the curve is one day's; a minute without a shadow point within
// the day is left out too, so its neighbours join (joinedOverFaults).
std::vector<ShadowSample> dateLineSamples(DialState& s, float declinationRad);

// True when the hour angle set for the clock time lies within one day of
// the meridian, -180 to 180 degrees.
bool withinTheDay(const DialState& s);

}  // namespace meridiana
