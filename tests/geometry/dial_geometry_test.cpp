// The dial geometry against stored singles computed independently (see
// reference_geometry.py), the edge cases of the formulas, and the faults with
// the place they name.
#include "geometry/dial_geometry.hpp"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

#include "core/fault.hpp"
#include "support/reference_sites.hpp"

namespace meridiana {
namespace {

using testing::Bits;
// Equal bits ask for more than `==` between floats: 0 and -0 compare equal as values but differ
// here, so a test that expects 0u also fixes the sign of the zero.
Bits bitsOf(float value) { return std::bit_cast<Bits>(value); }

using testing::derived;
using testing::Entry;
using testing::referenceSites;

// Takes a state that `derived` has filled. The hour angle is computed after the clock time is set,
// and the declination after the season index, which counts -1 to 1 in Table numbering. A fault in
// any of the three calls passes through to the caller.
void shadowAt(DialState& s, float clockTime, int season) {
    s.clockTime = clockTime;
    hourAngle(s);
    s.seasonIndex = static_cast<float>(season);
    seasonDeclination(s, SeasonNumbering::Table);
    ShadowPoint(s);
}

// The array lists the fields in the order of `site.radial`, so a reordering on one side must be
// made on the other too.
TEST(DialGeometry, RadialPointMatchesReferenceBits) {
    for (const auto& site : referenceSites) {
        SCOPED_TRACE(site.name);
        DialState s = derived(site.entry);
        unitRadialPoint(s);
        dialResults(s);
        const std::array<Bits, 8> got = {bitsOf(s.degToRad),    bitsOf(s.latitudeRad), bitsOf(s.wallAzimuthRad),
                                         bitsOf(s.radialYUnit), bitsOf(s.radialXUnit), bitsOf(s.radialY),
                                         bitsOf(s.radialX),     bitsOf(s.obliqueGnomonLength)};
        EXPECT_EQ(got, site.radial);
    }
}

// One state serves all points of a site, so a value left over from one clock time or season that
// leaked into the next would change the bits.
TEST(DialGeometry, ShadowPointsMatchReferenceBits) {
    for (const auto& site : referenceSites) {
        DialState s = derived(site.entry);
        for (const auto& point : site.points) {
            SCOPED_TRACE(::testing::Message() << site.name << " clock " << point.clockTime << " season " << point.season);
            shadowAt(s, point.clockTime, point.season);
            const std::array<Bits, 8> got = {bitsOf(s.hourAngleDeg), bitsOf(s.hourAngleRad),
                                             bitsOf(s.declinationRad), bitsOf(s.sunAltitude),
                                             bitsOf(s.sunAzimuth), bitsOf(s.wallRelativeAzimuth),
                                             bitsOf(s.shadowX), bitsOf(s.shadowY)};
            EXPECT_EQ(got, point.bits);
        }
    }
}

// At latitude 47.586, longitude -13.421, the summer sun at 6 stands 3e-11
// radians above the horizon: the sine of the altitude is the difference of
// two terms of about 0.3. With 53-bit intermediates the stored sine would be
// 0x2DFE7C40 and shadowY 0x2E573B05 instead; the extended format gives these.
TEST(DialGeometry, SunriseNeedsTheExtendedFormat) {
    DialState s = derived({47.586f, -13.421f, 90.0f, 10.0f, 1.0f});
    shadowAt(s, 6.0f, 1);
    // The 53-bit value quoted above ends in 7C40, this one in 7C1F: 33 units in the last place
    // apart, and 28 for shadowY. Any tolerance wide enough to be comfortable would accept both, so
    // the bits are compared.
    EXPECT_EQ(bitsOf(s.sunAltitude), 0x2DFE7C1Fu);
    EXPECT_EQ(bitsOf(s.shadowY), 0x2E573AE9u);
}

// Plot numbers run two above Table numbers: -1, 0, 1 become 1, 2, 3.
TEST(DialGeometry, BothSeasonNumberingsGiveTheSameDeclination) {
    DialState s = derived({45.0f, 12.0f, 90.0f, 10.0f, 1.0f});
    for (int k = -1; k <= 1; ++k) {
        s.seasonIndex = static_cast<float>(k);
        seasonDeclination(s, SeasonNumbering::Table);
        const float table = s.declinationRad;
        s.seasonIndex = static_cast<float>(k + 2);
        seasonDeclination(s, SeasonNumbering::Plot);
        EXPECT_EQ(bitsOf(s.declinationRad), bitsOf(table)) << "season " << k;
    }
    // The last pass, k = 1, leaves the summer declination in the state.
    EXPECT_EQ(bitsOf(s.declinationRad), 0x3ED1FF7Fu);  // single(degToRad x 23.5)
}

TEST(DialGeometry, WallOfAzimuth90HasTheRadialPointOnTheVertical) {
    DialState s = derived({41.9f, 12.5f, 90.0f, 10.0f, 1.0f});
    // Taking 0x00800000 from the bits lowers the exponent by one, which halves the single without
    // rounding.
    EXPECT_EQ(bitsOf(s.wallAzimuthRad), bitsOf(s.piValue) - 0x00800000u);  // exactly piValue / 2
    unitRadialPoint(s);
    dialResults(s);
    EXPECT_EQ(bitsOf(s.radialXUnit), 0u);
    EXPECT_EQ(bitsOf(s.radialX), 0u);
}

// The literal is stored as about 90.0000076, the next single above 90. The exact zero of the test
// before belongs to 90 alone: here a gnomon of 10 gives 10 x -2.8e-7.
TEST(DialGeometry, WallJustOff90GivesATinyNegativeRadialX) {
    DialState s = derived({44.4f, 8.9f, 90.00001f, 10.0f, 1.0f});
    dialResults(s);
    EXPECT_NEAR(s.radialX, -2.8e-6f, 0.05e-6f);
}

TEST(DialGeometry, TangentNextToTheQuarterTurnIsLargeAndFinite) {
    // latitude 90: latitudeRad is piValue / 2, just past the pole of tan.
    DialState s = derived({90.0f, 0.0f, 90.0f, 10.0f, 0.0f});
    unitRadialPoint(s);
    EXPECT_NEAR(s.radialYUnit, -6.14e6f, 0.01e6f);
}

// piValue lies about 3.3e-7 above pi, so the sine at 180 degrees is about -3.3e-7 and not 0. The
// quotients reach 1 / 3.3e-7, about 3.07e6, and no division by zero is raised.
TEST(DialGeometry, WallOfAzimuth180GoesOn) {
    DialState s = derived({45.0f, 12.0f, 180.0f, 10.0f, 1.0f});
    unitRadialPoint(s);
    EXPECT_NEAR(s.radialXUnit, 3.07e6f, 0.01e6f);
    EXPECT_LT(s.radialYUnit, -3.0e6f);
}

// Just below the ends the angles in radians already lie past pi and pi / 2.
TEST(DialGeometry, LargestSinglesBelowTheEndsBehaveLikeTheEnds) {
    // One single below 180 the sine is smaller still, so the radial point lies farther out than at
    // 180 itself: 1 / 8.74e-8 is about 1.14e7, against 3.07e6.
    DialState wall = derived({45.0f, 12.0f, std::nextafter(180.0f, 0.0f), 10.0f, 1.0f});
    unitRadialPoint(wall);
    EXPECT_LT(wall.radialYUnit, -1.0e7f);  // sine about -8.74e-8
    DialState pole = derived({std::nextafter(90.0f, 0.0f), 12.0f, 90.0f, 10.0f, 1.0f});
    unitRadialPoint(pole);
    EXPECT_LT(pole.radialYUnit, -1.0e6f);
}

// At the equinox six hours from noon the sun lies in the plane of a wall of
// azimuth 90: the shadow runs off to millions of gnomon lengths, no fault.
TEST(DialGeometry, SunInTheWallsPlaneGivesAHugeShadowX) {
    DialState s = derived({45.0f, 15.0f, 90.0f, 10.0f, 1.0f});
    shadowAt(s, 18.0f, 0);
    // 15 x (18 - 12 - 1) + 15 = 90, exact in singles.
    EXPECT_EQ(s.hourAngleDeg, 90.0f);
    EXPECT_GT(std::fabs(s.shadowX), 1.0e6f);
}

TEST(DialGeometry, AtTheMeridianTheSunStandsDueSouth) {
    DialState s = derived({45.0f, 15.0f, 90.0f, 10.0f, 1.0f});
    shadowAt(s, 12.0f, 0);
    EXPECT_EQ(bitsOf(s.hourAngleDeg), 0u);
    EXPECT_EQ(bitsOf(s.sunAzimuth), bitsOf(s.piValue));
    EXPECT_EQ(bitsOf(s.wallRelativeAzimuth), 0u);
    EXPECT_EQ(bitsOf(s.shadowX), 0u);
    // The expected value starts from the stored single altitude, takes the tangent in long double
    // and rounds once, so plain equality can hold.
    EXPECT_EQ(s.shadowY, static_cast<float>(-std::tan(static_cast<long double>(s.sunAltitude))));
}

// At hour angle 0 the azimuth is piValue even with the sun 13.5 degrees north of the zenith.
TEST(DialGeometry, MeridianRuleHoldsNorthOfTheZenith) {
    DialState s = derived({10.0f, 15.0f, 70.0f, 10.0f, 1.0f});
    shadowAt(s, 12.0f, 1);  // declination 23.5 is north of latitude 10
    EXPECT_EQ(bitsOf(s.sunAzimuth), bitsOf(s.piValue));
}

// Longitude 12 in zone 1 puts the hour angle at 57 degrees for clock 16 and at -48 for clock 9,
// one on each side of the meridian.
TEST(DialGeometry, AfternoonSunStandsWestOfTheMeridian) {
    DialState s = derived({45.0f, 12.0f, 90.0f, 10.0f, 1.0f});
    shadowAt(s, 16.0f, 0);
    EXPECT_GT(s.sunAzimuth, s.piValue);
    EXPECT_GT(s.shadowX, 0.0f);
    shadowAt(s, 9.0f, 0);
    EXPECT_LT(s.sunAzimuth, s.piValue);
    EXPECT_LT(s.shadowX, 0.0f);
}

TEST(DialGeometry, InclinationIsTheColatitude) {
    DialState s = derived({45.5f, 9.2f, 60.0f, 25.0f, 1.0f});
    EXPECT_EQ(obliqueGnomonInclination(s), 44.5f);
}

// Each fault: the entry, what runs, the error number and the step reached.
struct FaultCase {
    const char* what;
    Entry entry;
    // `Shadow` reads both clockTime and season, `Hour` only clockTime; the other two read neither,
    // and their rows hold 0.
    enum Run { Radial, Results, Shadow, Hour } run;
    float clockTime;
    int season;
    int error;
    Routine routine;
    std::uint16_t step;
};

const FaultCase faultCases[] = {
    {"sun in the zenith", {23.5f, 15.0f, 90.0f, 10.0f, 1.0f}, FaultCase::Shadow, 12.0f, 1,
     divisionByZero, Routine::ShadowPoint, 2},
    {"sun a hair off the meridian", {45.0f, 15.001f, 90.0f, 10.0f, 1.0f}, FaultCase::Shadow, 12.0f, -1,
     divisionByZero, Routine::ShadowPoint, 5},
    {"wall of azimuth 0, plot", {45.0f, 12.0f, 0.0f, 10.0f, 1.0f}, FaultCase::Radial, 0, 0,
     divisionByZero, Routine::UnitRadialPoint, 1},
    {"wall of azimuth 0, results", {45.0f, 12.0f, 0.0f, 10.0f, 1.0f}, FaultCase::Results, 0, 0,
     divisionByZero, Routine::DialResults, 1},
    {"wall of azimuth 0 at the equator", {0.0f, 12.0f, 0.0f, 10.0f, 1.0f}, FaultCase::Results, 0, 0,
     overflowError, Routine::DialResults, 1},
    {"wall of azimuth 0 at the equator, plot", {0.0f, 12.0f, 0.0f, 10.0f, 1.0f}, FaultCase::Radial, 0, 0,
     overflowError, Routine::UnitRadialPoint, 1},
    {"absurd time zone", {45.0f, 12.0f, 90.0f, 10.0f, 1e38f}, FaultCase::Hour, 12.0f, 0,
     overflowError, Routine::HourAngle, 1},
    {"trig argument beyond 2^31", {45.0f, 1e12f, 90.0f, 10.0f, 1.0f}, FaultCase::Shadow, 12.0f, 0,
     illegalFunctionCall, Routine::ShadowPoint, 1},
    {"oblique gnomon beyond the single range", {45.0f, 12.0f, 90.0f, 3e38f, 1.0f}, FaultCase::Results, 0, 0,
     overflowError, Routine::DialResults, 3},
};

TEST(DialGeometry, FaultsStopAtTheirStep) {
    for (const auto& c : faultCases) {
        SCOPED_TRACE(c.what);
        // Outside the try, so a fault while deriving the state fails the test instead of being
        // taken for the expected one.
        DialState s = derived(c.entry);
        try {
            switch (c.run) {
                case FaultCase::Radial: unitRadialPoint(s); break;
                case FaultCase::Results: dialResults(s); break;
                case FaultCase::Hour: s.clockTime = c.clockTime; hourAngle(s); break;
                // `shadowAt` runs three routines; the check of `where.routine` tells which one
                // stopped.
                case FaultCase::Shadow: shadowAt(s, c.clockTime, c.season); break;
            }
            ADD_FAILURE() << "no fault";
        } catch (const Fault& fault) {
            EXPECT_EQ(fault.errorNumber, c.error);
            EXPECT_EQ(fault.where.routine, static_cast<std::uint16_t>(c.routine));
            EXPECT_EQ(fault.where.step, c.step);
        }
    }
}

// The rule compares exact values, not directions: an hour angle of -270 or a wall of 270 is
// refused although each matches 90 by whole or half turns. A declination of -0 counts as the
// equinox.
TEST(DialGeometry, WallPlaneRuleTakesTheEquinoxAtAQuarterTurnOnAzimuth90Only) {
    const float summer = std::bit_cast<float>(0x3ED1FF7Fu);  // the declination 23.5 degrees gives
    const struct {
        float wallAzimuth, declinationRad, hourAngleDeg;
        bool inPlane;
    } cases[] = {
        {90.0f, 0.0f, -90.0f, true},        {90.0f, 0.0f, 90.0f, true},
        {90.0f, -0.0f, 90.0f, true},        {90.0f, summer, 90.0f, false},
        {90.0f, -summer, -90.0f, false},    {90.0f, 0.0f, 89.99999f, false},
        {90.0f, 0.0f, -270.0f, false},      {90.0001f, 0.0f, 90.0f, false},
        {270.0f, 0.0f, 90.0f, false},       {90.0f, 0.0f, 0.0f, false},
    };
    for (const auto& c : cases) {
        // Only the three fields set here vary; no other routine has to run before
        // `sunInWallPlane`.
        DialState s;
        s.wallAzimuth = c.wallAzimuth;
        s.declinationRad = c.declinationRad;
        s.hourAngleDeg = c.hourAngleDeg;
        EXPECT_EQ(sunInWallPlane(s), c.inPlane) << c.wallAzimuth << " " << c.declinationRad << " " << c.hourAngleDeg;
    }
}

}  // namespace
}  // namespace meridiana
