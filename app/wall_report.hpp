#pragma once
// The text a reading run prints on standard output: each reading's sun and
// the wall it gives, then the mean over all of them, its spread, the option
// to use, and the warnings ("Attenzione: ..."). UTF-8, each line ending in a
// line end; angles with two decimals, azimuths from 0 up to but not
// including 360.
#include <string>
#include <vector>

#include "app/shadow_readings.hpp"
#include "app/wall_survey.hpp"

namespace meridiana {

std::string wallReport(const std::vector<ShadowReading>& readings, const WallSurvey& survey);

// The refusal of a reading whose sun is below the horizon (one line, no line end).
std::string belowHorizonMessage(const std::string& given, std::size_t index, const SunInSky& sun);

// An azimuth with two decimals, 0 ≤ shown < 360 ("359.996" is "0.00").
std::string azimuthText(long double deg);

}  // namespace meridiana
