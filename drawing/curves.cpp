#include "drawing/curves.hpp"

#include <utility>

#include "geometry/lit_end.hpp"
#include "geometry/solstices.hpp"
#include "geometry/sun_on_date.hpp"

namespace meridiana {

namespace {

constexpr int hoursInDay = 24;
// Beyond any obliquity of the years served.
constexpr float sampledDeg = 24.0f;
// Past this many gnomon lengths from the foot a lit end that runs off along
// the wall's plane is followed no further: no drawing reaches it.
constexpr long double litEndReach = 1e4L;

// A sample and the value of the curve's parameter it was taken at.
struct CurveSample {
    long double t;
    ShadowSample sample;
};

bool litPoint(const ShadowSample& sample) { return sample.point && sample.lit; }

// The path from a lit sample toward its dark neighbour, as lit samples in cm.
std::vector<ShadowSample> endPath(const SunAlongCurve& sunAt, long double litT, long double darkT, float gnomonLength) {
    std::vector<ShadowSample> path;
    const long double g = gnomonLength;
    for (const ShadowXY& p : litEndPath(sunAt, litT, darkT, litEndToleranceCm / g, litEndReach))
        path.push_back({WallPoint{static_cast<double>(p.x * g), static_cast<double>(p.y * g)}, true});
    return path;
}

// The samples with the path to each lit end inserted between a lit sample
// and a neighbour the sun does not light, in the curve's order.
std::vector<ShadowSample> withLitEnds(const std::vector<CurveSample>& samples, const SunAlongCurve& sunAt,
                                      float gnomonLength) {
    std::vector<ShadowSample> out;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const CurveSample& here = samples[i];
        if (i > 0) {
            const CurveSample& before = samples[i - 1];
            if (litPoint(before.sample) && !litPoint(here.sample)) {
                for (ShadowSample& p : endPath(sunAt, before.t, here.t, gnomonLength)) out.push_back(std::move(p));
            } else if (!litPoint(before.sample) && litPoint(here.sample)) {
                std::vector<ShadowSample> path = endPath(sunAt, here.t, before.t, gnomonLength);
                out.insert(out.end(), path.rbegin(), path.rend());
            }
        }
        out.push_back(here.sample);
    }
    return out;
}

}  // namespace

bool withinTheDay(const DialState& s) { return s.hourAngleDeg >= -180.0f && s.hourAngleDeg <= 180.0f; }

SolsticeRange solsticeRange(int year) {
    const SolsticeDeclinations solstices = solsticeDeclinations(year);
    return {storedDeclinationRad(solstices.decemberDeg), storedDeclinationRad(solstices.juneDeg)};
}

std::vector<ShadowSample> hourLineSamples(DialState& s, float clockTime, SolsticeRange solstices) {
    std::vector<CurveSample> samples;
    samples.push_back({solstices.decemberRad, shadowAt(s, clockTime, solstices.decemberRad)});
    for (float degrees = -sampledDeg; degrees <= sampledDeg; degrees += hourLineDeclinationStepDeg) {
        const float declination = declinationFromDegrees(s, degrees);
        if (declination > solstices.decemberRad && declination < solstices.juneRad)
            samples.push_back({declination, shadowAt(s, clockTime, declination)});
    }
    samples.push_back({solstices.juneRad, shadowAt(s, clockTime, solstices.juneRad)});
    // Along the line the hour angle stays that of the clock time.
    const long double hourAngle = radiansOf(s.hourAngleDeg);
    const SunAlongCurve sunAt = [&s, hourAngle](long double declination) {
        return sunOnWallVector(s, hourAngle, declination);
    };
    return withLitEnds(samples, sunAt, s.gnomonLength);
}

std::vector<ShadowSample> dateLineSamples(DialState& s, float declinationRad) {
    std::vector<CurveSample> samples;
    for (int minute = 0; minute <= hoursInDay * daySamplesPerHour; ++minute) {
        // Whole hours come out exact, so the curve passes through the table's points.
        const float clockTime = static_cast<float>(minute) / static_cast<float>(daySamplesPerHour);
        const ShadowSample sample = shadowAt(s, clockTime, declinationRad);
        // The hour angle grows with the clock, so the minutes of another day
        // lie at one end or the other: leaving them out cuts the curve there.
        // A minute without a point joins its neighbours.
        if (withinTheDay(s) && sample.point) samples.push_back({clockTime, sample});
    }
    // The hour angle of a clock time, as hourAngle computes it but unrounded.
    const long double zone = s.timeZone, longitude = s.longitude;
    const SunAlongCurve sunAt = [&s, zone, longitude, declinationRad](long double clockTime) {
        return sunOnWallVector(s, radiansOf(((clockTime - 12.0L) - zone) * 15.0L + longitude), declinationRad);
    };
    return withLitEnds(samples, sunAt, s.gnomonLength);
}

}  // namespace meridiana
