/*
 * Steps through the table's hours in whole minutes and gives three rows per clock time, winter to
 * summer, all computed on one working copy of the state.
 */
#include "drawing/table_points.hpp"

#include "core/fault.hpp"
#include "drawing/sun_on_wall.hpp"
#include "geometry/dial_geometry.hpp"
#include "geometry/table_hours.hpp"

namespace meridiana {

namespace {
constexpr int minutesPerHour = 60;
}  // namespace

std::vector<TablePoint> tablePoints(DialState s, int stepMinutes) {
    std::vector<TablePoint> points;
    // Counting integer minutes keeps rounding from building up; stepMinutes must be positive or
    // the loop never ends.
    for (int minutes = tableHours.first * minutesPerHour; minutes <= tableHours.last * minutesPerHour;
         minutes += stepMinutes) {
        const float clockTime = static_cast<float>(minutes) / static_cast<float>(minutesPerHour);
        s.clockTime = clockTime;
        bool hourAngleSet = true;
        try {
            hourAngle(s);
        } catch (const Fault&) {
            // A fault here costs the time its shadows but not its rows: all three still go out,
            // with no point and unlit.
            hourAngleSet = false;
        }
        for (int season = -1; season <= 1; ++season) {
            TablePoint row{clockTime, season, std::nullopt, false};
            if (hourAngleSet) {
                s.seasonIndex = static_cast<float>(season);
                seasonDeclination(s, SeasonNumbering::Table);
                const ShadowSample sample = shadowHere(s);
                row.point = sample.point;
                row.lit = sample.lit;
            }
            points.push_back(row);
        }
    }
    return points;
}

}  // namespace meridiana
