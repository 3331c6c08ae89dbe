/*
 * Answers leap-year and month-length questions and lists a year's dates from them.
 */
#include "geometry/calendar.hpp"

namespace meridiana {

// Century years need the 400 rule: 2000 is a leap year, 1900 is not.
bool isLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int daysInMonth(int year, int month) {
    static constexpr int lengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && isLeapYear(year) ? 29 : lengths[month - 1];
}

std::vector<CalendarDate> daysOfYear(int year) {
    std::vector<CalendarDate> days;
    // Room for a leap year, so the vector never regrows.
    days.reserve(366);
    for (int month = 1; month <= 12; ++month)
        for (int day = 1; day <= daysInMonth(year, month); ++day) days.push_back({year, month, day});
    return days;
}

}  // namespace meridiana
