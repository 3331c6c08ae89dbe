#include "drawing/curves.hpp"

#include <utility>

#include "drawing/pieces.hpp"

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
        const ShadowSample sample = shadowAt(s, clockTime, declinationRad);
        // The hour angle grows with the clock, so the minutes of another day
        // lie at one end or the other: leaving them out cuts the curve there.
        if (withinTheDay(s)) samples.push_back(sample);
    }
    return joinedOverFaults(std::move(samples));
}

}  // namespace meridiana
