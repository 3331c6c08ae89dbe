#pragma once
// The sun's extreme apparent declinations of a year: at its June and its
// December solstice, where the template's solstice curves lie and where its
// hour lines end. Each is the apparent obliquity of that instant, about
// ±23.44° today, moving by 0.5″ a century and by the nutation's ±9″.
namespace meridiana {

struct SolsticeDeclinations {
    long double decemberDeg = 0;  // the lowest apparent declination of the year, degrees
    long double juneDeg = 0;      // the highest, degrees
};

// solsticeDeclinations: for a Gregorian year, from the solar model
// (geometry/solar_model.hpp), the extremes of its declination searched
// around 21 June and 21 December.
//   Given:    year            the year, Gregorian
//   Returned: decemberDeg     degrees, the least apparent declination found
//                             from 10 December, 0 h (Julian day), 22 days on
//             juneDeg         degrees, the greatest, from 10 June likewise;
//                             each to within a minute of time's motion
SolsticeDeclinations solsticeDeclinations(int year);

}  // namespace meridiana
