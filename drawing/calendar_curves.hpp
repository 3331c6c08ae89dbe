#pragma once
// The calendar a template carries: which day curves it draws (the sun's entry
// into the signs of the zodiac, or the first day of each month) with the
// declination of each, and the solstices that split a year's analemma into
// the branch the sun climbs and the branch it descends.
#include <string>
#include <vector>

#include "geometry/calendar.hpp"

namespace meridiana {

// One day curve: the shadow points of one declination through the day.
struct DayCurve {
    std::string name;   // unique: "signs-ariete-bilancia", "month-01", ...
    std::string label;  // what the template writes beside it
    long double declinationDeg = 0;
};

// The seven curves of the signs: apparent longitude 0°, 30°, … 330°, where
// two signs with the same declination share one curve (Ariete and Bilancia
// at 0°, Cancro and Capricorno alone at the solstices), with the year's
// obliquity; Cancro and Capricorno at the year's solstice declinations.
std::vector<DayCurve> signCurves(int year);

// The curve of the first day of each month, at the declination the sun has
// at 12:00 on the zone's clock that day, labelled with the month's Italian
// abbreviation.
std::vector<DayCurve> monthCurves(int year, float timeZone);

// The days of the year (indices into daysOfYear) whose noon declination on
// the zone's clock is the lowest (the winter solstice, in December) and the
// highest (the summer solstice, in June).
struct SolsticeDays {
    std::size_t winter = 0, summer = 0;
};
SolsticeDays solsticeDays(int year, float timeZone);

// The sun's declination at 12:00 on the zone's clock of date, degrees.
long double noonDeclinationDeg(CalendarDate date, float timeZone);

}  // namespace meridiana
