#pragma once
// Days of the Gregorian calendar, for the curves that follow the sun through
// a year: leap years, the length of a month, the days of a year in order.
#include <vector>

namespace meridiana {

struct CalendarDate {
    int year = 2000;
    int month = 1;  // 1 January … 12 December
    int day = 1;    // 1 … the month's length
};

bool isLeapYear(int year);
int daysInMonth(int year, int month);
// Every day of the year from 1 January to 31 December: 365 or 366 dates.
std::vector<CalendarDate> daysOfYear(int year);

}  // namespace meridiana
