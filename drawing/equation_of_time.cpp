/*
 * Turns the solar model's equation of time into minutes to add to a dial's reading, and writes
 * them as text. Both lists, the whole year's and the table's, take their values from
 * clockCorrectionMin, so a date in both has the same correction for the same zone. The lists stay
 * unrounded: signedMinutes rounds to whole minutes, equationOfTimeCsv to tenths.
 */
#include "drawing/equation_of_time.hpp"

#include <cmath>
#include <cstdio>

#include "geometry/solar_model.hpp"

namespace meridiana {

namespace {
constexpr long double noonHours = 12;
constexpr int tableDays[] = {1, 11, 21};
}  // namespace

long double clockCorrectionMin(CalendarDate date, float timeZone) {
    // The model's E is apparent less mean time: the reader adds its opposite.
    return -solarPosition(julianDay(date, noonHours, timeZone)).equationOfTimeMin;
}

std::vector<ClockCorrection> yearCorrections(int year, float timeZone) {
    std::vector<ClockCorrection> days;
    for (const CalendarDate& date : daysOfYear(year)) days.push_back({date, clockCorrectionMin(date, timeZone)});
    return days;
}

std::vector<ClockCorrection> tableCorrections(int year, float timeZone) {
    std::vector<ClockCorrection> days;
    for (int month = 1; month <= 12; ++month) {
        for (const int day : tableDays) {
            const CalendarDate date{year, month, day};
            days.push_back({date, clockCorrectionMin(date, timeZone)});
        }
    }
    return days;
}

std::string signedMinutes(long double minutes) {
    const long long whole = std::llround(minutes);  // halves away from zero
    // Tested after rounding, so −0.4 gives "0" and not "-0".
    if (whole == 0) return "0";
    std::string text(1, whole > 0 ? '+' : '-');
    return text += std::to_string(std::llabs(whole));
}

std::string equationOfTimeCsv(const std::vector<ClockCorrection>& days) {
    std::string csv = "data,correzione_min\r\n";
    for (const ClockCorrection& d : days) {
        // Tenths, halves away from zero; no "-0.0".
        const long long tenths = std::llround(d.minutes * 10);
        char text[64];
        // The sign is printed apart because the whole part alone can lose it: −0.4 min is −4
        // tenths, and −4 / 10 is 0. −16.3 gives −163, written "-", 16 and 3.
        std::snprintf(text, sizeof text, "%04d-%02d-%02d,%s%lld.%lld\r\n", d.date.year, d.date.month, d.date.day,
                      tenths < 0 ? "-" : "", std::llabs(tenths) / 10, std::llabs(tenths) % 10);
        csv += text;
    }
    return csv;
}

}  // namespace meridiana
