// Singles to whole numbers: to nearest, ties to even, in every rounding mode.
#include "core/rounding.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cfenv>
#include <cmath>
#include <limits>

#include "core/fault.hpp"
#include "support/fault_of.hpp"

namespace meridiana {
namespace {

using testing::faultOf;

// The mode the floating-point unit rounds in while a case runs.
class RoundingMode {
public:
    explicit RoundingMode(int mode) : saved_(std::fegetround()) { std::fesetround(mode); }
    ~RoundingMode() { std::fesetround(saved_); }

private:
    int saved_;
};

TEST(Rounding, TiesGoToTheEvenNeighbourWhateverTheMode) {
    const struct {
        float value;
        int whole;
    } cases[] = {
        {0.5f, 0},   {1.5f, 2},   {2.5f, 2},   {-0.5f, 0},  {-1.5f, -2}, {-2.5f, -2},
        {2.4999998f, 2},  // the single just below 2.5
        {-0.49999997f, 0}, {0.50000006f, 1}, {1e9f, 1000000000}, {-7.0f, -7},
        {8388609.0f, 8388609},  // 2^23 + 1: a single with no fraction left
    };
    for (int mode : {FE_TONEAREST, FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO}) {
        const RoundingMode inForce(mode);
        for (const auto& c : cases) {
            EXPECT_EQ(roundHalfEven(c.value), c.whole) << c.value << " in mode " << mode;
            EXPECT_EQ(toInt32(c.value), c.whole) << c.value << " in mode " << mode;
        }
    }
}

TEST(Rounding, BeyondThirtyTwoBitsIsAnOverflow) {
    const float largestBelow = std::bit_cast<float>(0x4EFFFFFFu);  // 2^31 - 128
    const struct {
        float value;
        int error;
    } cases[] = {
        {-2147483648.0f, 0},
        {largestBelow, 0},
        {2147483648.0f, overflowError},
        {-2147483904.0f, overflowError},  // the single below -2^31
        {std::numeric_limits<float>::infinity(), overflowError},
        {-std::numeric_limits<float>::infinity(), overflowError},
        {std::numeric_limits<float>::quiet_NaN(), overflowError},
    };
    for (const auto& c : cases) EXPECT_EQ(faultOf([&] { toInt32(c.value); }), c.error) << c.value;
    EXPECT_EQ(toInt32(-2147483648.0f), -2147483647 - 1);
    EXPECT_EQ(toInt32(largestBelow), 2147483520);
}

}  // namespace
}  // namespace meridiana
