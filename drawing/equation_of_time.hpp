#pragma once
// The correction a reader adds to a plain dial's reading to get the zone's
// clock time: the equation of time alone, mean time less apparent time, in
// minutes (the hour lines already hold the longitude's correction). Positive
// in February (the sun slow, about +14), negative in early November (about
// −16). Each day's value is taken at 12:00 on the zone's clock, as the month
// lines are; over a day it drifts by up to a quarter of a minute.
#include <string>
#include <vector>

#include "geometry/calendar.hpp"

namespace meridiana {

struct ClockCorrection {
    CalendarDate date;
    long double minutes = 0;  // to add to the dial's reading
};

// The correction of date at 12:00 on the clock of zone timeZone (hours).
long double clockCorrectionMin(CalendarDate date, float timeZone);

// Every day of year, in order.
std::vector<ClockCorrection> yearCorrections(int year, float timeZone);

// The template's table: the 1st, 11th and 21st of each month.
std::vector<ClockCorrection> tableCorrections(int year, float timeZone);

// Whole minutes with their sign, halves away from zero: "+14", "-16" (an
// ASCII minus), "0".
std::string signedMinutes(long double minutes);

// The CSV of yearCorrections (CRLF line ends, a header):
//   data,correzione_min
// data YYYY-MM-DD, correzione_min the minutes to add to 0.1 min.
std::string equationOfTimeCsv(const std::vector<ClockCorrection>& days);

}  // namespace meridiana
