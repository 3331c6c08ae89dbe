// The title block prints the results screen's numbers as that screen does:
// its own formatter (the picture ####.##) is the reference.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>

#include "format/number_text.hpp"
#include "format/number_text.hpp"

namespace meridiana {
namespace {

std::string screenForm(float value) {
    std::string text = formatFixed(value);
    text.erase(0, text.find_first_not_of(' '));
    return text == "-0.00" ? "0.00" : text;
}

TEST(TitleNumbers, TwoDecimalsAsTheResultsScreenPrintsThem) {
    // Exact halves (odd eighths), values near them, and plain values.
    const float cases[] = {0.125f, 0.375f, -0.625f, 14.125f, 999.875f, 2.675f, 1.005f, -1.005f,
                           0.0f,   -0.001f, 45.0f,  14.142136f, 9999.99f, 0.005f, 0.015f};
    for (const float v : cases) EXPECT_EQ(twoDecimals(v), screenForm(v)) << v;
    // And a sweep of singles between 0 and 1000.
    for (std::uint32_t bits = std::bit_cast<std::uint32_t>(0.001f); bits < std::bit_cast<std::uint32_t>(1000.0f);
         bits += 9973) {
        const float v = std::bit_cast<float>(bits);
        ASSERT_EQ(twoDecimals(v), screenForm(v)) << v;
    }
}

}  // namespace
}  // namespace meridiana
