// Plain decimals for the files: the expected texts are written out by hand
// from the rules in the header (printf's rounding, then the zeros dropped).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "format/fixed_decimal.hpp"

namespace meridiana {
namespace {

TEST(FixedDecimal, TrimsZerosPointAndNegativeZero) {
    const struct { double value; int decimals; const char* text; } cases[] = {
        {1.5, 4, "1.5"},        {120, 4, "120"},        {-0.00001, 4, "0"},     {0, 4, "0"},
        {-2.25, 4, "-2.25"},    {1.23456, 4, "1.2346"}, {100.00004, 4, "100"},  {-7.00005, 2, "-7"},
    };
    for (const auto& c : cases) EXPECT_EQ(fixedTrimmed(c.value, c.decimals), c.text) << c.value;
}

TEST(FixedDecimal, LengthsBelowOneKeepSevenSignificantDigits) {
    EXPECT_EQ(lengthDecimal(12.345678), "12.3457");
    EXPECT_EQ(lengthDecimal(0.5), "0.5");
    EXPECT_EQ(lengthDecimal(0.000123456789), "0.0001234568");
    EXPECT_EQ(lengthDecimal(-0.0123456789), "-0.01234568");
    // A hair's breadth is still written without an exponent, and not as zero.
    const std::string tiny = lengthDecimal(3e-20);
    EXPECT_EQ(tiny.find('e'), std::string::npos);
    EXPECT_EQ(std::strtod(tiny.c_str(), nullptr), 3e-20);
}

TEST(FixedDecimal, ShortestPlainDecimalReadsBack) {
    EXPECT_EQ(shortestPlainDecimal(7.5f), "7.5");
    EXPECT_EQ(shortestPlainDecimal(0.1f), "0.1");
    EXPECT_EQ(shortestPlainDecimal(1e10f), "10000000000");
    EXPECT_EQ(shortestPlainDecimal(0.1), "0.1");
    EXPECT_EQ(shortestPlainDecimal(-1.25e-5), "-0.0000125");
}

}  // namespace
}  // namespace meridiana
