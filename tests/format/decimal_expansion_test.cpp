/*
 * Checks that decimalExpansion throws for both infinities and NaN, yet still expands the largest
 * finite float.
 */
#include "format/decimal_expansion.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

namespace meridiana {
namespace {

TEST(DecimalExpansion, RefusesWhatHasNoDigits) {
    for (float value : {std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
                        std::numeric_limits<float>::quiet_NaN()}) {
        EXPECT_THROW(decimalExpansion(value), std::invalid_argument) << value;
    }
    // The largest single still has its digits: 3.4028234663852886e38 rounded to 16.
    const DecimalExpansion largest = decimalExpansion(std::numeric_limits<float>::max());
    EXPECT_EQ(largest.digits, "3402823466385289");
    // The value has 39 digits before its point, so pointPosition runs past the 16 digits kept.
    EXPECT_EQ(largest.pointPosition, 39);
}

}  // namespace
}  // namespace meridiana
