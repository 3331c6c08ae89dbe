// The solar model against the worked examples of Meeus' Astronomical
// Algorithms (7.a and the table of ch. 7, 25.a, 28.b) and the almanac's
// figures for the equation of time and the solstices.
#include "geometry/solar_model.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace meridiana {
namespace {

TEST(JulianDay, BookDates) {
    struct Case {
        CalendarDate date;
        long double clockHours, zoneHours, expected;
    };
    const Case cases[] = {
        {{2000, 1, 1}, 12, 0, 2451545.0L},     // J2000.0
        {{1987, 1, 27}, 0, 0, 2446822.5L},     // January: counted as month 13 of 1986
        {{1988, 6, 19}, 12, 0, 2447332.0L},
        {{1600, 12, 31}, 0, 0, 2305812.5L},    // a century year that is leap
        {{1957, 10, 4}, 19.44L, 0, 2436116.31L},  // example 7.a: October 4.81
        {{1992, 10, 13}, 1, 1, 2448908.5L},    // 1:00 on a clock one hour ahead is 0:00 UT
    };
    for (const Case& c : cases)
        EXPECT_NEAR(static_cast<double>(julianDay(c.date, c.clockHours, c.zoneHours)),
                    static_cast<double>(c.expected), 1e-6)
            << c.date.year << '-' << c.date.month << '-' << c.date.day;
}

// 1992 October 13.0 TD, the date of examples 25.a and 28.b.
const SolarPosition october1992 = solarPosition(2448908.5L);

TEST(SolarModel, ApparentDeclinationOfExample25a) {
    // The book sums intermediates rounded to 1e-5°, so its λ is good to about 2e-5°.
    EXPECT_NEAR(static_cast<double>(october1992.apparentLongitudeDeg), 199.90895, 2e-5);
    EXPECT_NEAR(static_cast<double>(october1992.obliquityDeg), 23.43999, 0.5e-5);
    EXPECT_NEAR(static_cast<double>(october1992.declinationDeg), -7.78507, 0.5e-5);
}

TEST(SolarModel, EquationOfTimeOfExample28b) {
    const double seconds = static_cast<double>(october1992.equationOfTimeMin) * 60;
    EXPECT_NEAR(seconds, 13 * 60 + 42.7, 0.05);
}

// Noon at Greenwich on every day of a year.
struct YearScan {
    CalendarDate date;
    long double value;
};
template <typename Pick>
std::pair<YearScan, YearScan> extremesOver(int year, Pick pick) {
    YearScan low{{}, 1e9L}, high{{}, -1e9L};
    for (const CalendarDate& d : daysOfYear(year)) {
        const long double v = pick(solarPosition(julianDay(d, 12, 0)));
        if (v < low.value) low = {d, v};
        if (v > high.value) high = {d, v};
    }
    return {low, high};
}

TEST(SolarModel, ExtremesOfTheEquationOfTime) {
    // The extremes drift by about a second of time a decade.
    for (int year : {1992, 2026}) {
        const auto [low, high] = extremesOver(year, [](const SolarPosition& s) { return s.equationOfTimeMin; });
        EXPECT_NEAR(static_cast<double>(low.value), -14.2, 0.1) << year;
        EXPECT_EQ(low.date.month, 2);
        EXPECT_NEAR(low.date.day, 11, 2);
        EXPECT_NEAR(static_cast<double>(high.value), 16.4, 0.1) << year;
        EXPECT_EQ(high.date.month, 11);
        EXPECT_NEAR(high.date.day, 3, 2);
    }
}

TEST(SolarModel, SolsticeDeclinations) {
    const auto [low, high] = extremesOver(2026, [](const SolarPosition& s) { return s.declinationDeg; });
    EXPECT_NEAR(static_cast<double>(low.value), -23.44, 0.005);
    EXPECT_EQ(low.date.month, 12);
    EXPECT_NEAR(low.date.day, 21, 1);
    EXPECT_NEAR(static_cast<double>(high.value), 23.44, 0.005);
    EXPECT_EQ(high.date.month, 6);
    EXPECT_NEAR(high.date.day, 21, 1);
}

TEST(SolarModel, SignDeclinations) {
    // sin δ = sin ε · sin λ for the sign entries 30°, 60°, 90°.
    const long double obliquity = 23.4393L;
    EXPECT_NEAR(static_cast<double>(eclipticDeclinationDeg(30, obliquity)), 11.47, 0.005);
    EXPECT_NEAR(static_cast<double>(eclipticDeclinationDeg(60, obliquity)), 20.15, 0.005);
    EXPECT_NEAR(static_cast<double>(eclipticDeclinationDeg(90, obliquity)), 23.44, 0.005);
    EXPECT_NEAR(static_cast<double>(eclipticDeclinationDeg(240, obliquity)), -20.15, 0.005);
}

TEST(Calendar, LeapYearsAndTheirDays) {
    struct Case {
        int year;
        bool leap;
    };
    for (const Case c : {Case{2024, true}, Case{2026, false}, Case{1900, false}, Case{2000, true}}) {
        EXPECT_EQ(isLeapYear(c.year), c.leap) << c.year;
        EXPECT_EQ(daysOfYear(c.year).size(), c.leap ? 366u : 365u) << c.year;
        EXPECT_EQ(daysInMonth(c.year, 2), c.leap ? 29 : 28) << c.year;
    }
    const auto days = daysOfYear(2024);
    EXPECT_EQ(days[59].month, 2);
    EXPECT_EQ(days[59].day, 29);
    EXPECT_EQ(days.back().day, 31);
}

}  // namespace
}  // namespace meridiana
