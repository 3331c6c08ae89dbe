#include "geometry/solstices.hpp"

#include <cmath>

#include "geometry/solar_model.hpp"

namespace meridiana {

namespace {

// Each solstice falls within these days of its month's 10th.
constexpr long double searchDays = 22;
// Within a day of the solstice the declination moves by less than 0.5″: a
// minute of search interval leaves far less than that.
constexpr long double intervalDays = 1.0L / 1440.0L;

// The extreme of the declination over [from, from + searchDays] (Julian
// ephemeris days) by golden-section search; sign +1 for the maximum, -1 for
// the minimum. Within the window the declination has one extreme and no other
// turn, which is what the search needs.
long double extremeDeclinationDeg(long double from, int sign) {
    const long double ratio = (std::sqrt(5.0L) - 1.0L) / 2.0L;
    auto value = [sign](long double jde) { return sign * solarPosition(jde).declinationDeg; };
    long double a = from, b = from + searchDays;
    long double c = b - ratio * (b - a), d = a + ratio * (b - a);
    long double fc = value(c), fd = value(d);
    while (b - a > intervalDays) {
        if (fc > fd) {
            b = d, d = c, fd = fc;
            c = b - ratio * (b - a), fc = value(c);
        } else {
            a = c, c = d, fc = fd;
            d = a + ratio * (b - a), fd = value(d);
        }
    }
    return sign * std::fmax(fc, fd);
}

}  // namespace

SolsticeDeclinations solsticeDeclinations(int year) {
    return {extremeDeclinationDeg(julianDay({year, 12, 10}, 0, 0), -1),
            extremeDeclinationDeg(julianDay({year, 6, 10}, 0, 0), +1)};
}

}  // namespace meridiana
