// The checked extended arithmetic: each fault gets its error number and the
// place last marked; the store rounds once and catches the single overflow.
#include "geometry/numeric.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <functional>
#include <type_traits>

#include "support/fault_of.hpp"

namespace meridiana {
namespace {

// A double cannot enter a formula by accident.
static_assert(!std::is_constructible_v<Extended, double>);
static_assert(!std::is_constructible_v<Extended, int>);
static_assert(std::is_constructible_v<Extended, float>);

using testing::faultOf;

TEST(Numeric, FaultsGetTheirErrorNumbers) {
    const float zero = 0.0f, negativeZero = -0.0f;
    const float beyond = std::bit_cast<float>(0x4F000001u);  // just above 2^31
    struct Case {
        const char* what;
        std::function<void()> run;
        int error;
    };
    const Case cases[] = {
        {"0 / 0", [&] { ext(zero) / zero; }, overflowError},
        {"1 / 0", [&] { ext(1.0f) / zero; }, divisionByZero},
        {"-1 / -0", [&] { ext(-1.0f) / negativeZero; }, divisionByZero},
        {"sqrt(-1)", [&] { sqrt(ext(-1.0f)); }, illegalFunctionCall},
        {"sqrt(-0)", [&] { sqrt(ext(negativeZero)); }, 0},
        {"sin beyond 2^31", [&] { sin(beyond); }, illegalFunctionCall},
        {"cos beyond -2^31", [&] { cos(-beyond); }, illegalFunctionCall},
        {"tan beyond 2^31", [&] { tan(beyond); }, illegalFunctionCall},
        {"sin of 2^31", [&] { sin(2147483648.0f); }, 0},
        {"atan of a huge value", [&] { atan(FLT_MAX); }, 0},
        {"store beyond the single range", [&] { single(ext(FLT_MAX) * 2.0f); }, overflowError},
        {"store of the largest single", [&] { single(ext(FLT_MAX)); }, 0},
        {"store that rounds to the largest single",
         [&] { single(ext(FLT_MAX) + std::bit_cast<float>(0x72800000u)); }, 0},
        {"tiny stores underflow quietly", [&] { single(ext(FLT_MIN) * FLT_MIN); }, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(faultOf(c.run), c.error) << c.what;
}

TEST(Numeric, FaultCarriesTheMarkedPlace) {
    RoutinePlace place(Routine::ShadowPoint);
    place.step(5);
    try {
        ext(1.0f) / 0.0f;
        FAIL();
    } catch (const Fault& fault) {
        EXPECT_EQ(fault.where.routine, static_cast<std::uint16_t>(Routine::ShadowPoint));
        EXPECT_EQ(fault.where.step, 5);
    }
}

TEST(Numeric, IntermediatesKeepSixtyFourBits) {
    // 1 + 2^-60 survives in the extended format and rounds away at the store.
    const Extended sum = ext(1.0f) + std::bit_cast<float>(0x21800000u);  // 2^-60
    EXPECT_GT(sum.value(), 1.0L);
    EXPECT_EQ(single(sum), 1.0f);
    // The square of a single is exact: 48 bits.
    const float x = std::bit_cast<float>(0x3F7FFFFFu);  // 1 - 2^-24
    EXPECT_EQ((ext(1.0f) - pow2(x)).value(), 0x1p-23L - 0x1p-48L);
}

TEST(Numeric, TangentOfHalfPiValue) {
    const float piValue = std::bit_cast<float>(0x40490FDCu);
    const float tangent = single(tan(ext(piValue) / 2.0f));
    EXPECT_LT(tangent, -6.13e6f);
    EXPECT_GT(tangent, -6.15e6f);
}

TEST(Numeric, StoreRoundsToNearestEven) {
    // 1 + 2^-24 lies halfway between 1 and the next single: ties go to even.
    EXPECT_EQ(single(ext(1.0f) + std::bit_cast<float>(0x33800000u)), 1.0f);
    // 1 + 3 * 2^-24 is halfway between two singles whose even one is above.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(single(ext(1.0f) + std::bit_cast<float>(0x34400000u))), 0x3F800002u);
}

}  // namespace
}  // namespace meridiana
