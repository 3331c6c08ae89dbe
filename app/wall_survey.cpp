#include "app/wall_survey.hpp"

#include <cmath>
#include <numbers>

namespace meridiana {

namespace {

constexpr long double radPerDeg = std::numbers::pi_v<long double> / 180.0L;
// The wall's base line runs a quarter turn anticlockwise of its outward normal.
constexpr long double normalToBaseLineDeg = -90.0L;

long double reduceDeg(long double deg) {
    long double r = std::fmod(deg, 360.0L);
    if (r < 0) r += 360.0L;
    return r >= 360.0L ? 0.0L : r;  // a hair below 0 can round up to 360
}

ReadingSolution solveReading(const ShadowReading& r, const SunInSky& sun) {
    ReadingSolution s;
    s.sun = sun;
    const long double nail = r.nailMm, right = r.rightMm;
    const long double alphaDeg = std::atan(right / nail) / radPerDeg;
    s.wallAzimuthDeg = reduceDeg(sun.azimuthDeg - alphaDeg + normalToBaseLineDeg);
    s.wallDeclinationDeg = wallDeclinationOf(s.wallAzimuthDeg);
    if (r.downMm) {
        // g tan h / cos α with cos α = g / √(g² + RIGHT²).
        s.shadowAltitudeDeg = std::atan2(static_cast<long double>(*r.downMm), std::hypot(nail, right)) / radPerDeg;
        s.altitudeDifferenceDeg = *s.shadowAltitudeDeg - sun.apparentAltitudeDeg;
    }
    return s;
}

// The circular mean, and each reading's deviation from it.
void gatherSpread(WallSurvey& w) {
    long double sines = 0, cosines = 0;
    for (const ReadingSolution& r : w.readings) {
        sines += std::sin(r.wallAzimuthDeg * radPerDeg);
        cosines += std::cos(r.wallAzimuthDeg * radPerDeg);
    }
    w.meanAzimuthDeg = reduceDeg(std::atan2(sines, cosines) / radPerDeg);
    w.meanDeclinationDeg = wallDeclinationOf(w.meanAzimuthDeg);
    long double squares = 0;
    for (std::size_t i = 0; i < w.readings.size(); ++i) {
        ReadingSolution& r = w.readings[i];
        r.deviationDeg = std::remainder(r.wallAzimuthDeg - w.meanAzimuthDeg, 360.0L);
        squares += r.deviationDeg * r.deviationDeg;
        if (std::fabs(r.deviationDeg) > w.largestDeviationDeg) {
            w.largestDeviationDeg = std::fabs(r.deviationDeg);
            w.farthest = i;
        }
    }
    w.standardDeviationDeg = std::sqrt(squares / static_cast<long double>(w.readings.size()));
}

}  // namespace

long double wallDeclinationOf(long double wallAzimuthDeg) {
    // The normal is the base line turned a quarter clockwise; South is 180.
    const long double d = std::remainder(wallAzimuthDeg - normalToBaseLineDeg - 180.0L, 360.0L);
    return d <= -180.0L ? d + 360.0L : d;
}

SurveyOutcome surveyWall(const SurveySite& site, const std::vector<ShadowReading>& readings) {
    SurveyOutcome outcome;
    WallSurvey w;
    for (std::size_t i = 0; i < readings.size(); ++i) {
        const ShadowReading& r = readings[i];
        const SunInSky sun = sunInSky(r.date, r.clockHours(), site.zoneHours, site.latitudeDeg, site.longitudeDeg);
        // No shadow falls from a sun below the horizon: the reading's time or place is wrong.
        if (sun.apparentAltitudeDeg < 0) {
            outcome.belowHorizon = i;
            outcome.belowHorizonSun = sun;
            return outcome;
        }
        w.readings.push_back(solveReading(r, sun));
    }
    gatherSpread(w);
    outcome.survey = w;
    return outcome;
}

}  // namespace meridiana
