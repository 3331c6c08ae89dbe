// ΔT against the values the almanacs tabulate: observed ones (Meeus,
// Astronomical Algorithms, table 10.A, and the IERS for 2020) and the
// long-term parabola of Morrison and Stephenson, -20 + 32 u², u the
// centuries from 1820, far from the observations.
#include "geometry/delta_t.hpp"

#include <gtest/gtest.h>

namespace meridiana {
namespace {

TEST(DeltaT, TheTabulatedValues) {
    struct Case {
        double year, seconds, tolerance;
    };
    const Case cases[] = {
        {1700, 9, 2}, {1750, 13, 2},   {1800, 13.7, 1}, {1850, 7.1, 1},
        {1900, -2.7, 1}, {1950, 29.1, 1}, {1980, 50.5, 1}, {2000, 63.8, 1}, {2020, 69.4, 3},
        // Beyond 2150 the parabola itself.
        {2500, -20 + 32 * 6.8 * 6.8, 0.01}, {2999.5, -20 + 32 * 11.795 * 11.795, 0.01},
    };
    for (const Case& c : cases) EXPECT_NEAR(static_cast<double>(deltaTSeconds(c.year)), c.seconds, c.tolerance) << c.year;
}

TEST(DeltaT, ThePiecesJoin) {
    // The polynomials meet at their limits to within a second.
    for (const double limit : {1600.0, 1700.0, 1800.0, 1860.0, 1900.0, 1920.0, 1941.0, 1961.0, 1986.0, 2005.0, 2050.0, 2150.0}) {
        EXPECT_NEAR(static_cast<double>(deltaTSeconds(limit - 1e-9)), static_cast<double>(deltaTSeconds(limit)), 1.0) << limit;
    }
}

}  // namespace
}  // namespace meridiana
