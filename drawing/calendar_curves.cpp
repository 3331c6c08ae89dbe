#include "drawing/calendar_curves.hpp"

#include "core/translation.hpp"

#include <array>

#include "geometry/solar_model.hpp"
#include "geometry/solstices.hpp"

namespace meridiana {

namespace {
struct SignCurve {
    const char* name;
    const char* label;
    int longitudeDeg;  // of the first sign named
};
// Ascending from the winter solstice, as the curves lie on a northern dial
// from the top down.
constexpr std::array<SignCurve, 7> signTable = {{
    {"signs-capricorno", N_("Capricorno"), 270},
    {"signs-sagittario-acquario", N_("Sagittario, Acquario"), 300},
    {"signs-scorpione-pesci", N_("Scorpione, Pesci"), 330},
    {"signs-ariete-bilancia", N_("Ariete, Bilancia"), 0},
    {"signs-toro-vergine", N_("Toro, Vergine"), 30},
    {"signs-gemelli-leone", N_("Gemelli, Leone"), 60},
    {"signs-cancro", N_("Cancro"), 90},
}};
// The labels, looked up in the catalogue where a curve is made; the names stay.
constexpr std::array<const char*, 12> monthAbbreviations = {N_("gen"), N_("feb"), N_("mar"), N_("apr"),
                                                            N_("mag"), N_("giu"), N_("lug"), N_("ago"),
                                                            N_("set"), N_("ott"), N_("nov"), N_("dic")};
constexpr long double noonHours = 12;
}  // namespace

long double noonDeclinationDeg(CalendarDate date, float timeZone) {
    return solarPosition(dynamicalJulianDay(date, noonHours, timeZone)).declinationDeg;
}

std::vector<DayCurve> signCurves(int year) {
    // The obliquity changes by 0.00013° a year: its value at midyear serves.
    const long double obliquity = solarPosition(dynamicalJulianDay({year, 7, 1}, 0, 0)).obliquityDeg;
    // Cancer and Capricorn are the solstices, where the hour lines end.
    const SolsticeDeclinations solstices = solsticeDeclinations(year);
    std::vector<DayCurve> curves;
    for (const SignCurve& sign : signTable) {
        const long double declination = sign.longitudeDeg == 90    ? solstices.juneDeg
                                        : sign.longitudeDeg == 270 ? solstices.decemberDeg
                                                                   : eclipticDeclinationDeg(sign.longitudeDeg, obliquity);
        curves.push_back({sign.name, tr(sign.label), declination});
    }
    return curves;
}

std::vector<DayCurve> monthCurves(int year, float timeZone) {
    std::vector<DayCurve> curves;
    for (int month = 1; month <= 12; ++month) {
        std::string number(month < 10 ? "0" : "");
        number += std::to_string(month);
        curves.push_back({"month-" + number, tr(monthAbbreviations[month - 1]),
                          noonDeclinationDeg({year, month, 1}, timeZone)});
    }
    return curves;
}

SolsticeDays solsticeDays(int year, float timeZone) {
    const std::vector<CalendarDate> days = daysOfYear(year);
    SolsticeDays found;
    long double lowest = 90, highest = -90;
    for (std::size_t i = 0; i < days.size(); ++i) {
        const long double declination = noonDeclinationDeg(days[i], timeZone);
        if (declination < lowest) lowest = declination, found.winter = i;
        if (declination > highest) highest = declination, found.summer = i;
    }
    return found;
}

}  // namespace meridiana
