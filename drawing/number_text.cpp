/*
 * Formats a single through to_chars, or by splitting its rounded count of hundredths into units
 * and remainder.
 */
#include "drawing/number_text.hpp"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace meridiana {

std::string shortestDecimal(float value) {
    char text[64];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    // to_chars writes no terminating null, so end bounds the text.
    return std::string(text, end);
}

std::string twoDecimals(float value) {
    // The product is exact in long double: 0.125 gives 12.5, which rounds to 13.
    const long double hundredths = std::round(std::fabs(static_cast<long double>(value)) * 100);
    char text[64];
    const bool negative = value < 0 && hundredths != 0;
    std::snprintf(text, sizeof text, "%s%.0Lf.%02d", negative ? "-" : "", std::floor(hundredths / 100),
                  static_cast<int>(std::fmod(hundredths, 100.0L)));
    return text;
}

}  // namespace meridiana
