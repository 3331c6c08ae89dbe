#include "drawing/pieces.hpp"

#include <algorithm>
#include <optional>
#include <utility>

namespace meridiana {

namespace {

// Liang-Barsky: the part of the segment a-b inside the area, as the
// parameters t0 <= t1 in [0, 1], or nothing.
std::optional<std::pair<double, double>> clipSegment(const WallPoint& a, const WallPoint& b, const WallArea& area) {
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    double t0 = 0, t1 = 1;
    // Each edge as p * t <= q.
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x - area.left, area.right - a.x, a.y - area.bottom, area.top - a.y};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) return std::nullopt;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0) {
            if (t > t1) return std::nullopt;
            if (t > t0) t0 = t;
        } else {
            if (t < t0) return std::nullopt;
            if (t < t1) t1 = t;
        }
    }
    return std::pair{t0, t1};
}

// The point at t along a-b; the ends themselves come back exactly. A crossing
// lies on the edge: clamping takes off the rounding that could put it a hair
// outside.
WallPoint along(const WallPoint& a, const WallPoint& b, double t, const WallArea& area) {
    if (t == 0) return a;
    if (t == 1) return b;
    return {std::clamp(a.x + (b.x - a.x) * t, area.left, area.right),
            std::clamp(a.y + (b.y - a.y) * t, area.bottom, area.top)};
}

bool samePoint(const WallPoint& a, const WallPoint& b) { return a.x == b.x && a.y == b.y; }

}  // namespace

bool insideArea(const WallPoint& p, const WallArea& area) {
    return p.x >= area.left && p.x <= area.right && p.y >= area.bottom && p.y <= area.top;
}

bool segmentMeets(const WallPoint& a, const WallPoint& b, const WallArea& area) {
    return clipSegment(a, b, area).has_value();
}

std::vector<Piece> litRuns(const std::vector<ShadowSample>& samples) {
    std::vector<Piece> runs;
    Piece run;
    auto close = [&] {
        if (run.size() >= 2) runs.push_back(std::move(run));
        run.clear();
    };
    for (const ShadowSample& sample : samples) {
        if (sample.point && sample.lit) {
            run.push_back(*sample.point);
        } else {
            close();
        }
    }
    close();
    return runs;
}

std::vector<ShadowSample> joinedOverFaults(std::vector<ShadowSample> samples) {
    std::erase_if(samples, [](const ShadowSample& sample) { return !sample.point; });
    return samples;
}

std::vector<Piece> clipToArea(const Piece& polyline, const WallArea& area) {
    std::vector<Piece> pieces;
    Piece current;
    auto close = [&] {
        if (current.size() >= 2) pieces.push_back(std::move(current));
        current.clear();
    };
    for (std::size_t i = 1; i < polyline.size(); ++i) {
        const WallPoint& a = polyline[i - 1];
        const WallPoint& b = polyline[i];
        const auto kept = clipSegment(a, b, area);
        // Nothing inside, or only a point of the edge.
        if (!kept || kept->first >= kept->second) {
            close();
            continue;
        }
        const WallPoint start = along(a, b, kept->first, area);
        const WallPoint end = along(a, b, kept->second, area);
        // A segment that enters the area starts a new piece.
        if (current.empty() || !samePoint(current.back(), start)) {
            close();
            current.push_back(start);
        }
        current.push_back(end);
        if (kept->second < 1) close();
    }
    close();
    return pieces;
}

CurveOutcome addCurve(Drawing& drawing, LineKind kind, const std::string& name, const std::vector<ShadowSample>& samples,
                      bool dashed) {
    CurveOutcome outcome;
    for (const Piece& run : litRuns(samples)) {
        outcome.lit = true;
        for (Piece& piece : clipToArea(run, drawing.area)) {
            drawing.lines.push_back(Polyline{kind, name, dashed, std::move(piece)});
            outcome.drawn = true;
        }
    }
    return outcome;
}

}  // namespace meridiana
