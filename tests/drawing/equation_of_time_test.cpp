// The correction a plain dial's reader adds, against the book: Meeus'
// example 28.b (1992 October 13.0, E = +13m 42.7s, so the reader takes
// 13.7 minutes off) and the almanac's extremes and zeros of the equation
// of time; its whole minutes and its CSV.
#include "drawing/equation_of_time.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <string>

namespace meridiana {
namespace {

TEST(EquationOfTime, TheReadersCorrectionIsMeanLessApparentTime) {
    // 12:00 on a clock 12 hours ahead of Greenwich is 0h UT.
    const double seconds = static_cast<double>(clockCorrectionMin({1992, 10, 13}, 12)) * 60;
    EXPECT_NEAR(seconds, -(13 * 60 + 42.7), 1.0);
}

TEST(EquationOfTime, TheYearsExtremesAndZerosAsTheAlmanacGivesThem) {
    // About +14m 14s on 11-12 February, -16m 25s on 3-4 November; zero near
    // 15 April, 13 June, 1 September and 25 December.
    for (const int year : {2024, 2026}) {
        SCOPED_TRACE(year);
        const std::vector<ClockCorrection> days = yearCorrections(year, 1);
        ASSERT_EQ(days.size(), isLeapYear(year) ? 366u : 365u);
        const auto [low, high] = std::minmax_element(days.begin(), days.end(), [](auto& a, auto& b) { return a.minutes < b.minutes; });
        EXPECT_NEAR(static_cast<double>(high->minutes), 14 + 14 / 60.0, 0.1);
        EXPECT_EQ(high->date.month, 2);
        EXPECT_NEAR(high->date.day, 11.5, 2);
        EXPECT_NEAR(static_cast<double>(low->minutes), -(16 + 25 / 60.0), 0.1);
        EXPECT_EQ(low->date.month, 11);
        EXPECT_NEAR(low->date.day, 3.5, 2);
        const CalendarDate zeros[] = {{year, 4, 15}, {year, 6, 13}, {year, 9, 1}, {year, 12, 25}};
        for (const CalendarDate& zero : zeros) {
            const auto at = std::find_if(days.begin(), days.end(), [&](auto& d) { return d.date.month == zero.month && d.date.day == zero.day; });
            ASSERT_NE(at, days.end());
            // The sign changes within three days either side.
            EXPECT_LT(static_cast<double>((at - 3)->minutes * (at + 3)->minutes), 0) << zero.month << "-" << zero.day;
        }
    }
}

TEST(EquationOfTime, WholeMinutesWithTheirSignHalvesAwayFromZero) {
    const std::pair<long double, const char*> cases[] = {{14.49L, "+14"}, {14.5L, "+15"}, {-16.5L, "-17"}, {-16.49L, "-16"},
                                                         {0.49L, "0"},    {-0.49L, "0"},  {0.5L, "+1"},   {-0.5L, "-1"}};
    for (const auto& [minutes, text] : cases) EXPECT_EQ(signedMinutes(minutes), text) << static_cast<double>(minutes);
}

TEST(EquationOfTime, TheTableHoldsThe1st11thAnd21stOfEachMonth) {
    const std::vector<ClockCorrection> table = tableCorrections(2026, 1);
    ASSERT_EQ(table.size(), 36u);
    for (std::size_t i = 0; i < table.size(); ++i) {
        EXPECT_EQ(table[i].date.month, static_cast<int>(i / 3) + 1);
        EXPECT_EQ(table[i].date.day, 1 + 10 * static_cast<int>(i % 3));
        EXPECT_EQ(table[i].minutes, clockCorrectionMin(table[i].date, 1));
    }
}

TEST(EquationOfTime, TheCsvHasADayARowToATenth) {
    const std::vector<ClockCorrection> days = yearCorrections(2024, 1);
    std::istringstream csv(equationOfTimeCsv(days));
    std::string line;
    std::getline(csv, line);
    EXPECT_EQ(line, "data,correzione_min\r");
    std::size_t rows = 0;
    while (std::getline(csv, line)) {
        ASSERT_EQ(line.back(), '\r');
        const std::string date = line.substr(0, line.find(','));
        const std::string value = line.substr(line.find(',') + 1, line.size() - line.find(',') - 2);
        const ClockCorrection& d = days[rows++];
        char expected[16];
        std::snprintf(expected, sizeof expected, "%04d-%02d-%02d", d.date.year, d.date.month, d.date.day);
        EXPECT_EQ(date, expected);
        EXPECT_NEAR(std::strtod(value.c_str(), nullptr), static_cast<double>(d.minutes), 0.05 + 1e-9) << line;
        EXPECT_EQ(value.size() - value.find('.'), 2u) << line;  // one decimal
        EXPECT_NE(value, "-0.0");
    }
    EXPECT_EQ(rows, 366u);
}

}  // namespace
}  // namespace meridiana
