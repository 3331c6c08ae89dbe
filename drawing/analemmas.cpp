/*
 * Computes shadow points for a fixed clock time through the days of a year, either as one series,
 * as two branches to draw, or as a table over many times. Each sample sets the clock time in the
 * dial state, updates the sun for the date and then reads the shadow from that same state, so the
 * three steps must keep this order.
 */
#include "drawing/analemmas.hpp"

#include <utility>

#include "core/fault.hpp"
#include "drawing/pieces.hpp"
#include "geometry/sun_on_date.hpp"
#include "geometry/table_hours.hpp"

namespace meridiana {

namespace {
constexpr int minutesPerHour = 60;

ShadowSample sampleOn(DialState& s, CalendarDate date, float clockTime) {
    s.clockTime = clockTime;
    try {
        apparentSun(s, date);
    } catch (const Fault&) {
        // An empty sample holds the day's place, so positions in the series still match days of
        // the year.
        return {};  // an hour angle beyond the single range: a gap
    }
    return shadowHere(s);
}
}  // namespace

std::vector<ShadowSample> analemmaSamples(DialState& s, int year, float clockTime) {
    std::vector<ShadowSample> samples;
    for (const CalendarDate& date : daysOfYear(year)) samples.push_back(sampleOn(s, date, clockTime));
    return samples;
}

// The solstices index the samples directly and need summer <= winter < size. With summer 171,
// winter 354 and 365 samples, climbing takes 11 + 172 = 183 and descending 184: two more than the
// year, as both solstices appear twice.
std::vector<AnalemmaBranch> analemmaBranches(const std::vector<ShadowSample>& yearSamples, SolsticeDays solstices) {
    std::vector<ShadowSample> climbing, descending;
    for (std::size_t i = solstices.winter; i < yearSamples.size(); ++i) climbing.push_back(yearSamples[i]);
    for (std::size_t i = 0; i <= solstices.summer; ++i) climbing.push_back(yearSamples[i]);
    for (std::size_t i = solstices.summer; i <= solstices.winter; ++i) descending.push_back(yearSamples[i]);
    return {{false, joinedOverFaults(std::move(climbing))}, {true, joinedOverFaults(std::move(descending))}};
}

// The state is taken by value, so stepping through the times leaves the caller's clock time as it
// was.
std::vector<AnalemmaPoint> analemmaPoints(DialState s, int year, int stepMinutes) {
    const std::vector<CalendarDate> days = daysOfYear(year);
    std::vector<AnalemmaPoint> points;
    // Counting in whole minutes keeps rounding errors from adding up and includes the last hour
    // when the step lands on it; stepMinutes must be positive for the loop to advance.
    for (int minutes = tableHours.first * minutesPerHour; minutes <= tableHours.last * minutesPerHour;
         minutes += stepMinutes) {
        const float clockTime = static_cast<float>(minutes) / static_cast<float>(minutesPerHour);
        for (const CalendarDate& date : days) points.push_back({clockTime, date, sampleOn(s, date, clockTime)});
    }
    return points;
}

}  // namespace meridiana
