#include "drawing/historic_hours.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "geometry/lit_end.hpp"

namespace meridiana {

namespace {

constexpr long double fifteenDegrees = std::numbers::pi_v<long double> / 12;
constexpr int hoursInDay = 24;
constexpr int twelfthsInDay = 12;
// A lit end within this of the true end, cm on the wall; and followed along
// the wall's plane no farther than this many gnomon lengths, which no wall
// reaches.
constexpr long double endToleranceCm = 1e-4L;
constexpr long double farthestEndGnomons = 1000;
// Refining a temporary curve stops at this depth below a sample's step
// (a quarter degree over 2^14), and where the chord lies wholly beyond
// this many gnomon lengths from the foot, which no area drawn by default
// reaches.
constexpr int deepestRefinement = 14;
constexpr long double refinedReachGnomons = 8;

bool straight(HourSystem system) { return system == HourSystem::Italian || system == HourSystem::Babylonian; }

DeclinationSample sampleAt(const WallSite& wall, HourSystem system, int hour, long double declinationRad) {
    const std::optional<long double> h = historicHourAngle(system, hour, wall.latitudeRad, declinationRad);
    if (!h) return {declinationRad, {}};
    return {declinationRad, wallShadow(wall, *h, declinationRad)};
}

bool litSample(const DeclinationSample& s) { return s.shadow.point && s.shadow.lit; }

// The sun of the line at a declination, for the lit-end search: on a day
// without sunrise or sunset, a sun below the horizon and in the wall's
// plane, so that the search stops at the polar day's edge.
SunOnWall sunOfLine(const WallSite& wall, HourSystem system, int hour, long double declinationRad) {
    const std::optional<long double> h = historicHourAngle(system, hour, wall.latitudeRad, declinationRad);
    if (!h) return {0, 0, 0, -1};
    return sunOnWallVector(wall.entered, *h, declinationRad);
}

// The lit end between a lit sample and an unlit one (either order), by the
// lit-end search of geometry/lit_end.hpp on the declination: the sun crosses
// the horizon, the wall's plane or the edge of the polar day there. The end
// is the last lit declination the search tried.
DeclinationSample litEnd(const WallSite& wall, HourSystem system, int hour, const DeclinationSample& lit,
                         const DeclinationSample& unlit) {
    DeclinationSample end = lit;
    const SunAlongCurve sunAt = [&](long double declination) {
        const SunOnWall sun = sunOfLine(wall, system, hour, declination);
        const ShadowSample shadow = shadowOf(wall, sun);
        if (shadow.point && shadow.lit) end = {declination, shadow};
        return sun;
    };
    litEndPath(sunAt, lit.declinationRad, unlit.declinationRad, endToleranceCm / wall.gnomonCm, farthestEndGnomons);
    return end;
}

double distanceFromChord(const WallPoint& p, const WallPoint& a, const WallPoint& b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double length = std::hypot(dx, dy);
    if (length == 0) return std::hypot(p.x - a.x, p.y - a.y);
    return std::fabs((p.x - a.x) * dy - (p.y - a.y) * dx) / length;
}

bool withinReach(const WallPoint& a, const WallPoint& b, long double reachCm) {
    const double reach = static_cast<double>(reachCm);
    return std::max(a.x, b.x) >= -reach && std::min(a.x, b.x) <= reach && std::max(a.y, b.y) >= -reach &&
           std::min(a.y, b.y) <= reach;
}

// Appends the points after a, up to and including b, of a polyline that
// keeps within the tolerance of the curve between them.
void refineTo(const WallSite& wall, HourSystem system, int hour, const DeclinationSample& a,
              const DeclinationSample& b, int depth, Piece& out) {
    const DeclinationSample middle = sampleAt(wall, system, hour, (a.declinationRad + b.declinationRad) / 2);
    const WallPoint &pa = *a.shadow.point, &pb = *b.shadow.point;
    const bool refine = depth < deepestRefinement && litSample(middle) &&
                        withinReach(pa, pb, refinedReachGnomons * wall.gnomonCm) &&
                        distanceFromChord(*middle.shadow.point, pa, pb) > temporaryToleranceCm / 2;
    if (refine) {
        refineTo(wall, system, hour, a, middle, depth + 1, out);
        refineTo(wall, system, hour, middle, b, depth + 1, out);
    } else {
        out.push_back(pb);
    }
}

// A straight part's end that the sun near the wall's plane throws beyond
// farthestEndGnomons is brought back along the line to there: the line is
// the same, no wall reaches that far, and clipping the segment in double
// keeps its digits (an end a billion gnomons out would cost the crossing at
// the area's edge a micrometre).

WallPoint broughtIn(const WallPoint& end, const WallPoint& other, double reachCm) {
    if (std::hypot(end.x, end.y) <= reachCm) return end;
    const double dx = end.x - other.x, dy = end.y - other.y, length = std::hypot(dx, dy);
    const double kept = reachCm + std::hypot(other.x, other.y);
    if (!(length > kept)) return end;
    return {other.x + dx / length * kept, other.y + dy / length * kept};
}

// A lit run's part: the straight segment between its ends, or the refined
// polyline through its samples.
Piece partOf(const WallSite& wall, HourSystem system, int hour, const std::vector<DeclinationSample>& run) {
    if (straight(system)) {
        const double reach = static_cast<double>(farthestEndGnomons * wall.gnomonCm);
        const WallPoint a = *run.front().shadow.point, b = *run.back().shadow.point;
        // The nearer end first, so that each is brought in along the true line.
        const bool aNearer = std::hypot(a.x, a.y) <= std::hypot(b.x, b.y);
        const WallPoint nearEnd = aNearer ? a : b;
        const WallPoint farEnd = broughtIn(aNearer ? b : a, nearEnd, reach);
        return aNearer ? Piece{nearEnd, farEnd} : Piece{farEnd, nearEnd};
    }
    Piece part{*run.front().shadow.point};
    for (std::size_t i = 1; i < run.size(); ++i) refineTo(wall, system, hour, run[i - 1], run[i], 0, part);
    return part;
}

// The samples along the span: even steps of about a quarter degree from one
// end to the other.
std::vector<long double> declinationsOver(DeclinationSpan span) {
    const long double width = span.highRad - span.lowRad;
    const int steps = std::max(1, static_cast<int>(std::ceil(width / historicStepRad)));
    std::vector<long double> declinations;
    for (int i = 0; i <= steps; ++i) declinations.push_back(span.lowRad + width * i / steps);
    return declinations;
}

}  // namespace

std::optional<long double> sunsetHourAngle(long double latitudeRad, long double declinationRad) {
    const long double c = -std::tan(latitudeRad) * std::tan(declinationRad);
    if (!(c >= -1 && c <= 1)) return std::nullopt;
    return std::acos(c);
}

int lastHourOf(HourSystem system) { return system == HourSystem::Temporary ? twelfthsInDay - 1 : hoursInDay - 1; }

std::optional<long double> historicHourAngle(HourSystem system, int hour, long double latitudeRad,
                                             long double declinationRad) {
    const std::optional<long double> h0 = sunsetHourAngle(latitudeRad, declinationRad);
    if (!h0) return std::nullopt;
    switch (system) {
        case HourSystem::Italian: return *h0 - fifteenDegrees * (hoursInDay - hour);
        case HourSystem::Babylonian: return -*h0 + fifteenDegrees * hour;
        case HourSystem::Temporary: return -*h0 + hour * *h0 / (twelfthsInDay / 2);
        case HourSystem::Modern: break;
    }
    return std::nullopt;
}

HistoricLine historicLine(const WallSite& wall, HourSystem system, int hour, DeclinationSpan span) {
    HistoricLine line{system, hour, {}, {}};
    std::vector<DeclinationSample> run;
    auto closeRun = [&] {
        if (run.size() >= 2) line.litParts.push_back(partOf(wall, system, hour, run));
        run.clear();
    };
    std::optional<DeclinationSample> previous;
    for (const long double declination : declinationsOver(span)) {
        const DeclinationSample sample = sampleAt(wall, system, hour, declination);
        if (previous && litSample(*previous) != litSample(sample)) {
            const DeclinationSample end = litSample(sample) ? litEnd(wall, system, hour, sample, *previous)
                                                            : litEnd(wall, system, hour, *previous, sample);
            line.samples.push_back(end);
            run.push_back(end);
            if (!litSample(sample)) closeRun();
        }
        if (sample.shadow.point || historicHourAngle(system, hour, wall.latitudeRad, declination)) {
            line.samples.push_back(sample);
        }
        if (litSample(sample)) run.push_back(sample);
        previous = sample;
    }
    closeRun();
    // The lit ends found by the search sit between their neighbours.
    std::sort(line.samples.begin(), line.samples.end(),
              [](const DeclinationSample& a, const DeclinationSample& b) { return a.declinationRad < b.declinationRad; });
    return line;
}

std::vector<HistoricLine> historicLines(const WallSite& wall, const std::vector<HourSystem>& systems,
                                        DeclinationSpan span) {
    std::vector<HistoricLine> lines;
    for (HourSystem system : systems) {
        if (!isHistoric(system)) continue;
        for (int hour = 1; hour <= lastHourOf(system); ++hour) lines.push_back(historicLine(wall, system, hour, span));
    }
    return lines;
}

std::vector<HistoricTablePoint> historicTable(const WallSite& wall, const std::vector<HourSystem>& systems,
                                              DeclinationSpan span) {
    const long double days[] = {span.lowRad, 0, span.highRad};
    std::vector<HistoricTablePoint> rows;
    for (HourSystem system : systems) {
        if (!isHistoric(system)) continue;
        for (int hour = 1; hour <= lastHourOf(system); ++hour) {
            for (int day = -1; day <= 1; ++day) {
                rows.push_back({system, hour, day, sampleAt(wall, system, hour, days[day + 1]).shadow});
            }
        }
    }
    return rows;
}

}  // namespace meridiana
