#pragma once
// The wall's azimuth from readings of a nail's shadow. A nail of length g
// square to a vertical wall, under a sun at azimuth A☉ and altitude h, casts
// its tip at RIGHT = g tan α and DOWN = g tan h / cos α, where α = A☉ − Aₙ
// and Aₙ is the azimuth of the wall's outward normal. Each reading so gives
// Aₙ = A☉ − atan(RIGHT / g), and the wall's azimuth as the program takes it,
// that of its base line (90 a wall facing South), is Aₙ − 90°; with DOWN, the
// altitude the shadow implies, atan(DOWN / √(g² + RIGHT²)), checks the clock,
// the zone and the board against the sun's apparent altitude.
//
// Angles in degrees; azimuths from the North, clockwise, 0 ≤ A < 360.
#include <cmath>
#include <cstddef>
#include <optional>
#include <vector>

#include "app/shadow_readings.hpp"
#include "geometry/sun_in_sky.hpp"

namespace meridiana {

struct SurveySite {
    long double latitudeDeg = 0, longitudeDeg = 0;  // North, East positive
    long double zoneHours = 0;                      // the readings' clock ahead of Greenwich
};

// A spread of the wall azimuths above this, or an altitude off by more than
// this, is worth a warning: a reading, the clock or the board is not right.
constexpr long double spreadWarningDeg = 0.5L;
constexpr long double altitudeWarningDeg = 1.0L;

struct ReadingSolution {
    SunInSky sun;
    long double wallAzimuthDeg = 0;      // of the base line
    long double wallDeclinationDeg = 0;  // the direction it faces, from South, positive toward West, -180 < D ≤ 180
    long double deviationDeg = 0;        // wall azimuth less the mean, -180…180
    std::optional<long double> shadowAltitudeDeg;    // with DOWN: the altitude it implies
    std::optional<long double> altitudeDifferenceDeg;  // that less the sun's apparent altitude
    bool altitudeOff() const { return altitudeDifferenceDeg && std::fabs(*altitudeDifferenceDeg) > altitudeWarningDeg; }
};

struct WallSurvey {
    std::vector<ReadingSolution> readings;  // in the order given
    long double meanAzimuthDeg = 0;         // the circular mean of the wall azimuths
    long double meanDeclinationDeg = 0;
    long double standardDeviationDeg = 0;   // the root mean square of the deviations
    long double largestDeviationDeg = 0;    // in magnitude
    std::size_t farthest = 0;               // the reading with the largest deviation
    bool spreadTooWide() const { return standardDeviationDeg > spreadWarningDeg; }
};

struct SurveyOutcome {
    std::optional<WallSurvey> survey;
    // Otherwise the first reading whose sun stands below the horizon, and its sun.
    std::size_t belowHorizon = 0;
    SunInSky belowHorizonSun;
};

// readings holds one at least.
SurveyOutcome surveyWall(const SurveySite& site, const std::vector<ShadowReading>& readings);

// The wall's declination for the azimuth of its base line: from South,
// positive toward West, -180 < D ≤ 180.
long double wallDeclinationOf(long double wallAzimuthDeg);

}  // namespace meridiana
