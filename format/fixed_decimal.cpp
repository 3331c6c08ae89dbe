#include "format/fixed_decimal.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace meridiana {

std::string fixedTrimmed(double value, int decimals) {
    char text[400];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    std::string s = text;
    if (s.find('.') != std::string::npos) {
        s.erase(s.find_last_not_of('0') + 1);
        if (s.back() == '.') s.pop_back();
    }
    if (s == "-0") s = "0";
    return s;
}

std::string lengthDecimal(double value) {
    int decimals = 4;
    if (value != 0 && std::fabs(value) < 1) {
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
    char text[400];
    const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed);
    return std::string(text, result.ptr);
}

}  // namespace meridiana
