// The geometry of the hour-line table and of the dial plot, beside the bare
// math-library calls they make, to show what the checked arithmetic costs.
#include <benchmark/benchmark.h>

#include <cmath>
#include <math.h>
#include <cstdint>
#include <vector>

#include "geometry/dial_geometry.hpp"

namespace meridiana {
namespace {

DialState site() {
    DialState s;
    s.latitude = 45.5f;
    s.longitude = 9.2f;
    s.wallAzimuth = 110.0f;
    s.gnomonLength = 25.0f;
    s.timeZone = 1.0f;
    deriveAngles(s);
    return s;
}

// The table: whole hours 6 to 18, seasons -1, 0, 1.
void tableGeometry(benchmark::State& state) {
    DialState s = site();
    for (auto _ : state) {
        for (int hour = 6; hour <= 18; ++hour) {
            s.clockTime = static_cast<float>(hour);
            hourAngle(s);
            for (int season = -1; season <= 1; ++season) {
                s.seasonIndex = static_cast<float>(season);
                seasonDeclination(s, SeasonNumbering::Table);
                ShadowPoint(s);
                benchmark::DoNotOptimize(s.shadowX);
                benchmark::DoNotOptimize(s.shadowY);
            }
        }
    }
    state.SetItemsProcessed(state.iterations() * 13 * 3);
}
BENCHMARK(tableGeometry);

// The plot: every quarter hour from 6 to 18, seasons 1, 2, 3.
void plotGeometry(benchmark::State& state) {
    DialState s = site();
    for (auto _ : state) {
        for (int quarter = 0; quarter < 49; ++quarter) {
            s.clockTime = 6.0f + static_cast<float>(quarter) * 0.25f;
            hourAngle(s);
            for (int season = 1; season <= 3; ++season) {
                s.seasonIndex = static_cast<float>(season);
                seasonDeclination(s, SeasonNumbering::Plot);
                ShadowPoint(s);
                benchmark::DoNotOptimize(s.shadowX);
                benchmark::DoNotOptimize(s.shadowY);
            }
        }
    }
    state.SetItemsProcessed(state.iterations() * 49 * 3);
}
BENCHMARK(plotGeometry);

// The arguments one ShadowPoint hands to the math library, recorded from
// the geometry itself so that the bare calls see the same values.
struct ShadowArguments {
    long double declination, latitude, hourAngle, altitude, wallRelative, sine, cosine;
};

std::vector<ShadowArguments> recordArguments(int clockTimes, float firstClock, float clockStep) {
    DialState s = site();
    std::vector<ShadowArguments> arguments;
    for (int t = 0; t < clockTimes; ++t) {
        s.clockTime = firstClock + static_cast<float>(t) * clockStep;
        hourAngle(s);
        for (int season = -1; season <= 1; ++season) {
            s.seasonIndex = static_cast<float>(season);
            seasonDeclination(s, SeasonNumbering::Table);
            ShadowPoint(s);
            const long double sine = std::sin(static_cast<long double>(s.sunAltitude));
            const long double cosine = std::cos(static_cast<long double>(s.sunAzimuth));
            arguments.push_back({s.declinationRad, s.latitudeRad, s.hourAngleRad, s.sunAltitude,
                                 s.wallRelativeAzimuth, sine, cosine});
        }
    }
    return arguments;
}

// Each call sees an argument the compiler cannot prove unchanged, so no call
// is merged with an earlier one of the same argument.
template <long double (*function)(long double)>
long double fresh(long double x) {
    benchmark::DoNotOptimize(x);
    return function(x);
}
constexpr auto sinB = fresh<sinl>;
constexpr auto cosB = fresh<cosl>;
constexpr auto tanB = fresh<tanl>;
constexpr auto atanB = fresh<atanl>;
constexpr auto sqrtB = fresh<sqrtl>;

// What one ShadowPoint calls: sin/cos of the declination, the latitude and
// the hour angle, five in step 1 and five in step 4, cos of the altitude,
// tan and cos of wallRelativeAzimuth and tan of the altitude (14 in all),
// two atan and two square roots.
long double bareShadowCalls(const ShadowArguments& a) {
    long double acc = sinB(a.declination) * sinB(a.latitude) + cosB(a.latitude) * cosB(a.hourAngle) * cosB(a.declination);
    acc += sqrtB(1 - a.sine * a.sine) + atanB(a.sine);
    acc += sinB(a.declination) * cosB(a.latitude) - cosB(a.declination) * sinB(a.latitude) * cosB(a.hourAngle);
    acc += cosB(a.altitude);
    acc += sqrtB(1 - a.cosine * a.cosine) + atanB(a.cosine);
    acc += tanB(a.wallRelative) + tanB(a.altitude) / cosB(a.wallRelative);
    return acc;
}

void bareMathCalls(benchmark::State& state, int clockTimes, float firstClock, float clockStep) {
    const std::vector<ShadowArguments> arguments = recordArguments(clockTimes, firstClock, clockStep);
    for (auto _ : state) {
        for (const ShadowArguments& a : arguments) {
            ShadowArguments opaque = a;
            benchmark::DoNotOptimize(opaque);
            benchmark::DoNotOptimize(bareShadowCalls(opaque));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(arguments.size()));
}
BENCHMARK_CAPTURE(bareMathCalls, table, 13, 6.0f, 1.0f);
BENCHMARK_CAPTURE(bareMathCalls, plot, 49, 6.0f, 0.25f);

}  // namespace
}  // namespace meridiana
