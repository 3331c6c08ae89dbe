#include "format/decimal_expansion.hpp"

#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string_view>

namespace meridiana {

namespace {
void dropTrailingZeros(std::string& digits) {
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
}
}  // namespace

DecimalExpansion exactDecimalExpansion(float value) {
    if (value == 0) return {};
    // Infinities and NaN have no digits; the checked store never lets one through.
    if (!std::isfinite(value)) throw std::invalid_argument("decimalExpansion: not a finite number");
    // A single converts to double exactly, and every single has fewer than
    // 120 significant decimal digits: these are the exact digits, not a
    // rounding of them, so the 16-digit rounding of decimalExpansion sees the
    // true value.
    char buffer[160];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(static_cast<double>(value)),
                                   std::chars_format::scientific, 120)
                         .ptr;
    const std::string_view text(buffer, static_cast<std::size_t>(end - buffer));  // d.ddd...e+XX
    const std::size_t exponentAt = text.find('e');
    int exponent = 0;
    std::from_chars(text.data() + exponentAt + (text[exponentAt + 1] == '+' ? 2 : 1), text.data() + text.size(),
                    exponent);

    DecimalExpansion exact;
    exact.digits.assign(1, text[0]);
    exact.digits.append(text.substr(2, exponentAt - 2));
    exact.pointPosition = exponent + 1;
    exact.negative = value < 0;
    dropTrailingZeros(exact.digits);
    return exact;
}

DecimalExpansion decimalExpansion(float value) { return roundDigits(exactDecimalExpansion(value), 16); }

DecimalExpansion roundDigits(DecimalExpansion e, int keep) {
    if (e.isZero()) return e;
    const bool negative = e.negative;
    if (keep < 0 || (keep == 0 && e.digits[0] < '5')) return {"0", 1, negative};
    if (keep == 0) return {"1", e.pointPosition + 1, negative};
    if (static_cast<std::size_t>(keep) < e.digits.size()) {
        const bool up = e.digits[static_cast<std::size_t>(keep)] >= '5';
        e.digits.resize(static_cast<std::size_t>(keep));
        if (up) {
            std::size_t i = e.digits.size();
            while (i > 0 && e.digits[i - 1] == '9') e.digits[--i] = '0';
            if (i == 0) {
                e.digits.assign(1, '1');  // 999.. carried out of the first digit
                ++e.pointPosition;
            } else {
                ++e.digits[i - 1];
            }
        }
    }
    dropTrailingZeros(e.digits);
    return e;
}

}  // namespace meridiana
