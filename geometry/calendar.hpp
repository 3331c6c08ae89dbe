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

// isLeapYear: whether a year of the Gregorian calendar has 366 days.
//   Given:    year            the year, Gregorian (proleptic before 1582)
//   Returned: (the answer; nothing stored)
bool isLeapYear(int year);

// daysInMonth: the length of a month.
//   Given:    year            the year, Gregorian
//             month           1 January … 12 December; outside that range
//                             the lookup is undefined: it is not checked
//   Returned: (the length in days, 28 … 31)
int daysInMonth(int year, int month);

// daysOfYear: every day of the year from 1 January to 31 December.
//   Given:    year            the year, Gregorian
//   Returned: (365 or 366 dates, in order)
std::vector<CalendarDate> daysOfYear(int year);

}  // namespace meridiana
