/*
 * Writes doubles and singles as plain decimals, either to a chosen number of places with the tail
 * trimmed or as the shortest digits that read back.
 */
#include "format/fixed_decimal.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string_view>

namespace meridiana {

std::string fixedTrimmed(double value, int decimals) {
    char text[400];
    const int length = std::snprintf(text, sizeof text, "%.*f", decimals, value);
    // Cut as a view and copied once: no edit of a string in place.
    std::string_view s(text, std::min<std::size_t>(length < 0 ? 0 : length, sizeof text - 1));
    // Without a point the zeros count: 100 to 0 places must stay "100".
    if (s.find('.') != std::string_view::npos) {
        s = s.substr(0, s.find_last_not_of('0') + 1);
        if (s.back() == '.') s.remove_suffix(1);
    }
    if (s == "-0") return "0";
    return std::string(s);
}

std::string lengthDecimal(double value) {
    int decimals = 4;
    if (value != 0 && std::fabs(value) < 1) {
        // For 0.00123 the floor is -3, giving 9 places: the first digit stands at place 3, so
        // places 3 to 9 hold seven digits.
        decimals = std::min(60, 6 - static_cast<int>(std::floor(std::log10(std::fabs(value)))));
    }
    return fixedTrimmed(value, decimals);
}

std::string shortestPlainDecimal(float value) {
    char text[64];
    const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed);
    return std::string(text, result.ptr);
}

std::string shortestPlainDecimal(double value) {
    // Plain notation of the tiniest doubles runs past 320 characters.
    char text[400];
    const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed);
    return std::string(text, result.ptr);
}

}  // namespace meridiana
