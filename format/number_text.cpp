// The screens' free form and picture "####.##" and the two decimals of a
// result, all built on the digit string of the value (decimal_expansion),
// rounded halves up in magnitude, not the way printf rounds; and the
// shortest decimal, which no rounding touches.
#include "format/number_text.hpp"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "format/decimal_expansion.hpp"

namespace meridiana {

namespace {

std::string twoDigits(int n) { return std::string(1, static_cast<char>('0' + n / 10)) + static_cast<char>('0' + n % 10); }

std::string plainNotation(const std::string& digits, int k) {
    const int n = static_cast<int>(digits.size());
    if (k >= n) return digits + std::string(static_cast<std::size_t>(k - n), '0');  // whole numbers: no point
    if (k > 0) return digits.substr(0, static_cast<std::size_t>(k)) + "." + digits.substr(static_cast<std::size_t>(k));
    std::string text(1, '.');  // no "0" before the point
    text.append(static_cast<std::size_t>(-k), '0');
    return text += digits;
}

std::string exponentNotation(const std::string& digits, int k) {
    std::string text(1, digits[0]);
    if (digits.size() > 1) {
        text += '.';
        text.append(digits, 1);
    }
    return text + "E" + (k - 1 >= 0 ? "+" : "-") + twoDigits(std::abs(k - 1));
}

// The integer digits and the two decimals of a value already rounded to two
// decimals.
struct FixedDigits {
    std::string integer;   // "0" below 1
    std::string decimals;  // two digits
    int integerCount;      // i: 0 below 1
};

FixedDigits fixedDigits(const DecimalExpansion& rounded) {
    if (rounded.isZero()) return {"0", "00", 0};
    const int k = rounded.pointPosition;  // at least -1 for a nonzero value with two decimals
    std::string hundredths = rounded.digits;
    if (static_cast<int>(hundredths.size()) < k + 2) hundredths.append(static_cast<std::size_t>(k + 2) - hundredths.size(), '0');
    if (k > 0) return {hundredths.substr(0, static_cast<std::size_t>(k)), hundredths.substr(static_cast<std::size_t>(k)), k};
    return {"0", std::string(static_cast<std::size_t>(-k), '0') + hundredths, 0};
}

DecimalExpansion roundedToHundredths(const DecimalExpansion& expansion) {
    return roundDigits(expansion, expansion.pointPosition + 2);
}

// Too wide by five or more: three digits, two decimals and a power of ten.
std::string fixedExponentForm(const DecimalExpansion& expansion) {
    const DecimalExpansion five = roundDigits(expansion, 5);
    std::string digits = five.digits;
    digits.resize(5, '0');
    return std::string("%") + (expansion.negative ? "-" : " ") + digits.substr(0, 3) + "." + digits.substr(3) + "E+" +
           twoDigits(five.pointPosition - 3);
}

}  // namespace

std::string formatFree(float value) {
    DecimalExpansion d = decimalExpansion(value);
    if (d.digits.size() > 7) d = roundDigits(d, 7);
    const int n = static_cast<int>(d.digits.size());
    const int k = d.pointPosition;
    const bool plain = k - n >= -7 && k <= 7;
    std::string text(1, d.negative ? '-' : ' ');
    return text += plain ? plainNotation(d.digits, k) : exponentNotation(d.digits, k);
}

std::string formatFixed(float value) {
    const DecimalExpansion expansion = decimalExpansion(value);
    const FixedDigits f = fixedDigits(roundedToHundredths(expansion));
    const bool minus = expansion.negative;  // stays when the value rounds to zero
    const int overflow = f.integerCount + (minus ? 1 : 0) - 4;
    if (overflow >= 5) return fixedExponentForm(expansion);
    const std::string text = (minus ? "-" : "") + f.integer + "." + f.decimals;
    if (overflow >= 1) return "%" + text;
    return std::string(7 - text.size(), ' ') + text;
}

// From the exact digits, not the screens' sixteen: every integer digit of a
// large value is written as it is.
std::string twoDecimals(float value) {
    const DecimalExpansion expansion = exactDecimalExpansion(value);
    const DecimalExpansion rounded = roundedToHundredths(expansion);
    const FixedDigits f = fixedDigits(rounded);
    return (expansion.negative && !rounded.isZero() ? "-" : "") + f.integer + "." + f.decimals;
}

std::string nearestTwoDecimals(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", std::fabs(value) < 0.005 ? 0.0 : value);
    return text;
}

std::string shortestDecimal(float value) {
    char text[64];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::string(text, end);
}

}  // namespace meridiana
