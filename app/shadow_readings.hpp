#pragma once
// A reading of a nail's shadow, as the command line gives it:
// DATA,ORA,CHIODO,DESTRA[,BASSO], that is YYYY-MM-DD, HH:MM or HH:MM:SS on
// the clock the reading was taken by, the nail's length out of the board and
// the shadow tip's distances from the nail's foot, in millimetres: to the
// right as one faces the wall, and below.
#include <optional>
#include <string>
#include <variant>

#include "geometry/calendar.hpp"

namespace meridiana {

struct ShadowReading {
    CalendarDate date;
    int hour = 0, minute = 0, second = 0;  // the clock's time
    double nailMm = 0;                     // above 0
    double rightMm = 0;                    // negative: left of the nail
    std::optional<double> downMm;          // 0 or more
    long double clockHours() const { return hour + minute / 60.0L + second / 3600.0L; }
};

// The most readings one run takes.
constexpr int maxShadowReadings = 100;

// The reading, or the message that refuses it. number is the reading's
// place among the --shadow options, from 1, which the message names.
std::variant<ShadowReading, std::string> readShadow(const std::string& text, int number);

// "2026-06-10 10:15:00": the date and the clock time as the report names a reading.
std::string readingTime(const ShadowReading& r);

}  // namespace meridiana
