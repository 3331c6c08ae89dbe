/*
 * Checks the whole text against the grammar first and converts it only then, so from_chars never
 * decides what is accepted. A separate splitter cuts a list into fields without looking at their
 * content.
 */
#include "format/plain_decimal.hpp"

#include <charconv>
#include <cmath>

namespace meridiana {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

bool isPlainDecimal(std::string_view t) {
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    std::size_t digits = 0;
    while (i < t.size() && isDigit(t[i])) ++i, ++digits;
    if (i < t.size() && t[i] == '.') {
        ++i;
        while (i < t.size() && isDigit(t[i])) ++i, ++digits;
    }
    // Digits on both sides of the point count together: "5." and ".5" pass, "." and "+" do not.
    if (digits == 0) return false;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
        std::size_t exponentDigits = 0;
        while (i < t.size() && isDigit(t[i])) ++i, ++exponentDigits;
        if (exponentDigits == 0) return false;
    }
    return i == t.size();
}

std::optional<double> plainDecimalWithin(std::string_view text, double limit) {
    if (!isPlainDecimal(text)) return std::nullopt;
    // from_chars takes no '+': the sign is read here.
    const bool plus = text.front() == '+';
    // The check has already refused "+-5", so skipping the plus cannot uncover a second sign.
    const char* first = text.data() + (plus ? 1 : 0);
    double value = 0;
    const auto [end, error] = std::from_chars(first, text.data() + text.size(), value);
    // An overflow such as 1e400 comes back as an error; the negated comparison also refuses
    // everything when limit is NaN.
    if (error != std::errc() || end != text.data() + text.size() || !(std::fabs(value) <= limit)) return std::nullopt;
    return value;
}

std::vector<std::string> fieldsOf(std::string_view text, char separator) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find(separator, start);
        fields.emplace_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return fields;
        // After a final separator start equals the size, and the next round adds one empty field.
        start = end + 1;
    }
}

}  // namespace meridiana
