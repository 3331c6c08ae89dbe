// The wall from shadow readings, on the model: each reading read as written
// or refused with its reason; the wall a reading gives from a sun placed by
// hand (RIGHT = g tan α, α = A☉ − Aₙ); the circular mean across North, the
// spread and the warnings; the report's lines.
#include "app/wall_report.hpp"
#include "app/wall_survey.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <variant>

namespace meridiana {
namespace {

TEST(ShadowReading, ReadAsWritten) {
    const auto r = readShadow("2026-06-10,10:15:07,50,-31.2,18.4", 1);
    ASSERT_TRUE(std::holds_alternative<ShadowReading>(r)) << std::get<std::string>(r);
    const ShadowReading& s = std::get<ShadowReading>(r);
    EXPECT_EQ(s.date.year, 2026);
    EXPECT_EQ(s.date.month, 6);
    EXPECT_EQ(s.date.day, 10);
    EXPECT_DOUBLE_EQ(static_cast<double>(s.clockHours()), 10 + 15 / 60.0 + 7 / 3600.0);
    EXPECT_EQ(s.nailMm, 50);
    EXPECT_EQ(s.rightMm, -31.2);
    EXPECT_EQ(s.downMm, 18.4);
    const auto noDown = readShadow("2000-02-29,23:59,5e1,0", 7);
    ASSERT_TRUE(std::holds_alternative<ShadowReading>(noDown));
    EXPECT_FALSE(std::get<ShadowReading>(noDown).downMm);
    EXPECT_EQ(std::get<ShadowReading>(noDown).second, 0);
}

TEST(ShadowReading, RefusedNamingTheOptionAndTheReading) {
    struct Case {
        const char* text;
        const char* words;  // in the message besides the option and the reading
    };
    const Case cases[] = {
        {"2026-06-10,10:15,50", "DATA,ORA,CHIODO,DESTRA"},
        {"2026-6-10,10:15,50,1", "AAAA-MM-GG"},
        {"1900-02-29,10:15,50,1", "1900-02-29"},  // a century year that is not leap
        {"2026-06-10,7:15,50,1", "HH:MM"},
        {"2026-06-10,10:15,+0,1", "chiodo"},
        {"2026-06-10,10:15,50,0x10", "DESTRA"},
        {"2026-06-10,10:15,50,1,", "BASSO"},
    };
    for (const Case& c : cases) {
        const auto r = readShadow(c.text, 3);
        ASSERT_TRUE(std::holds_alternative<std::string>(r)) << c.text;
        const std::string& message = std::get<std::string>(r);
        EXPECT_NE(message.find(std::string("--shadow=") + c.text + " (lettura 3)"), std::string::npos) << message;
        EXPECT_NE(message.find(c.words), std::string::npos) << message;
    }
    EXPECT_NE(std::get<std::string>(readShadow("2026-06-10,10:15,50,1", 101)).find("al più 100"), std::string::npos);
}

constexpr double radPerDeg = std::numbers::pi / 180;

// A reading whose shadow a wall of this base-line azimuth shows under a sun
// of that azimuth and altitude.
ShadowReading shadowOn(double wallDeg, const SunInSky& sun, double nail = 50) {
    ShadowReading r;
    r.nailMm = nail;
    const double alpha = (static_cast<double>(sun.azimuthDeg) - (wallDeg + 90)) * radPerDeg;
    r.rightMm = nail * std::tan(alpha);
    r.downMm = nail * std::tan(static_cast<double>(sun.apparentAltitudeDeg) * radPerDeg) / std::cos(alpha);
    return r;
}

TEST(WallSurvey, EachReadingGivesItsWall) {
    // The sun's place is the one the survey computes for the reading; the
    // shadow is drawn from it by hand, so the wall must come back to the bit
    // of the arithmetic.
    const SurveySite site{45, 12.5, 2};
    ShadowReading when;
    when.date = {2026, 6, 10};
    when.hour = 10;
    when.minute = 15;
    const SunInSky sun = sunInSky(when.date, when.clockHours(), 2, 45, 12.5);
    for (double wall : {330.0, 20.0, 60.0, 90.0}) {  // sun at about 107°: all lit
        ShadowReading r = shadowOn(wall, sun);
        r.date = when.date;
        r.hour = when.hour;
        r.minute = when.minute;
        const SurveyOutcome o = surveyWall(site, {r});
        ASSERT_TRUE(o.survey);
        const ReadingSolution& s = o.survey->readings[0];
        EXPECT_NEAR(static_cast<double>(s.wallAzimuthDeg), wall, 1e-9);
        EXPECT_NEAR(static_cast<double>(s.wallDeclinationDeg), std::remainder(wall - 90, 360), 1e-9);
        EXPECT_NEAR(static_cast<double>(*s.altitudeDifferenceDeg), 0, 1e-9);
        EXPECT_FALSE(s.altitudeOff());
    }
}

TEST(WallSurvey, DeclinationOfTheWall) {
    // From South, positive toward West: base line 90 faces South, 0 East,
    // 180 West, 270 North (+180, never -180).
    const double cases[][2] = {{90, 0}, {0, -90}, {180, 90}, {270, 180}, {45, -45}, {359, -91}, {135, 45}};
    for (const auto& c : cases) EXPECT_NEAR(static_cast<double>(wallDeclinationOf(c[0])), c[1], 1e-12) << c[0];
}

// A survey of walls given straight, as solveReading would leave them.
WallSurvey spreadOf(std::initializer_list<double> walls) {
    // The sun of 9:00 at the equator's equinox, near due East; the spread
    // needs only the walls.
    const SurveySite site{0, 0, 0};
    std::vector<ShadowReading> readings;
    for (double wall : walls) {
        ShadowReading r;
        r.date = {2026, 3, 20};
        r.hour = 9;
        const SunInSky sun = sunInSky(r.date, r.clockHours(), 0, 0, 0);
        ShadowReading s = shadowOn(wall, sun);
        s.date = r.date;
        s.hour = r.hour;
        s.downMm.reset();
        readings.push_back(s);
    }
    return *surveyWall(site, readings).survey;
}

TEST(WallSurvey, CircularMeanAndSpread) {
    // Across North: 359 and 1 average to 0, not 180.
    const WallSurvey north = spreadOf({359, 1});
    EXPECT_NEAR(std::remainder(static_cast<double>(north.meanAzimuthDeg), 360), 0, 1e-6);
    EXPECT_NEAR(static_cast<double>(north.standardDeviationDeg), 1, 1e-6);
    EXPECT_TRUE(north.spreadTooWide());
    const WallSurvey three = spreadOf({30.1, 30.2, 30.6});
    EXPECT_NEAR(static_cast<double>(three.meanAzimuthDeg), 30.3, 1e-4);  // small angles: the plain mean
    EXPECT_NEAR(static_cast<double>(three.standardDeviationDeg), std::sqrt((0.04 + 0.01 + 0.09) / 3), 1e-4);
    EXPECT_NEAR(static_cast<double>(three.largestDeviationDeg), 0.3, 1e-4);
    EXPECT_EQ(three.farthest, 2u);
    EXPECT_FALSE(three.spreadTooWide());
}

TEST(WallSurvey, SunBelowTheHorizonIsNamed) {
    ShadowReading day, night;
    day.date = night.date = {2026, 6, 10};
    day.hour = 12;
    night.hour = 23;
    const SurveyOutcome o = surveyWall({45, 12.5, 2}, {day, day, night});
    EXPECT_FALSE(o.survey);
    EXPECT_EQ(o.belowHorizon, 2u);
    EXPECT_LT(o.belowHorizonSun.apparentAltitudeDeg, 0);
}

TEST(WallReport, LinesOfTheResult) {
    EXPECT_EQ(azimuthText(359.996L), "0.00");
    EXPECT_EQ(azimuthText(-0.004L), "0.00");
    EXPECT_EQ(azimuthText(-1), "359.00");
    EXPECT_EQ(azimuthText(123.454L), "123.45");
    const WallSurvey w = spreadOf({359, 1});
    std::vector<ShadowReading> readings(2);
    const std::string text = wallReport(readings, w);
    EXPECT_NE(text.find("\nDa usare: --azimuth=0.00\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Declinazione della parete: -90.00° (90.00° da Sud verso Est)"), std::string::npos) << text;
    EXPECT_NE(text.find("\nAttenzione: le letture sono disperse"), std::string::npos) << text;
    EXPECT_NE(text.find("parete: azimut 359.00°, declinazione -91.00° (91.00° da Sud verso Est)\n"), std::string::npos) << text;
}

}  // namespace
}  // namespace meridiana
