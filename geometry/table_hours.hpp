#pragma once
// The clock times the hour-line table, the plot, the CSV tables and the
// analemmas run over: whole hours from 6 to 18, with any step between.

namespace meridiana {

struct HourRange {
    int first = 0;  // hours of the clock
    int last = 0;
};

inline constexpr HourRange tableHours{6, 18};

}  // namespace meridiana
