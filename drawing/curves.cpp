#include "drawing/curves.hpp"


namespace meridiana {

namespace {
constexpr float solsticeDeg = 23.5f;
constexpr int hoursInDay = 24;
}  // namespace

bool withinTheDay(const DialState& s) { return s.hourAngleDeg >= -180.0f && s.hourAngleDeg <= 180.0f; }

std::vector<ShadowSample> hourLineSamples(DialState& s, float clockTime) {
    std::vector<ShadowSample> samples;
    const int count = static_cast<int>(2 * solsticeDeg / hourLineDeclinationStepDeg);
    for (int i = 0; i <= count; ++i) {
        const float degrees = -solsticeDeg + static_cast<float>(i) * hourLineDeclinationStepDeg;
        samples.push_back(shadowAt(s, clockTime, declinationFromDegrees(s, degrees)));
    }
    return samples;
}

std::vector<ShadowSample> dateLineSamples(DialState& s, float declinationRad) {
    std::vector<ShadowSample> samples;
    for (int minute = 0; minute <= hoursInDay * daySamplesPerHour; ++minute) {
        // Whole hours come out exact, so the curve passes through the table's points.
        const float clockTime = static_cast<float>(minute) / static_cast<float>(daySamplesPerHour);
        ShadowSample sample = shadowAt(s, clockTime, declinationRad);
        if (!withinTheDay(s)) sample = {};
        // A minute whose arithmetic faults (the azimuth's cosine rounds past
        // -1 as the sun crosses the meridian) is left out so that its
        // neighbours join: the curve runs on smoothly there. A minute the
        // sun does not reach the wall still breaks it.
        else if (!sample.point) continue;
        samples.push_back(sample);
    }
    return samples;
}

}  // namespace meridiana
