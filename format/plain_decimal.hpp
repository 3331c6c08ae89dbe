#pragma once
// Plain decimals as the command line takes them, in the C locale whatever the
// user's: an optional sign, digits with at most one point, an optional
// exponent, and nothing else, not even a blank. And the fields of a
// comma-separated value, which is how several such numbers come in one option.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace meridiana {

// sign? (digits (. digits?)? | . digits) ([eE] sign? digits)?
bool isPlainDecimal(std::string_view text);

// A plain decimal read as a double, nearest, if its magnitude is at most limit.
std::optional<double> plainDecimalWithin(std::string_view text, double limit);

// The text between separators, empty fields kept: "a,,b" gives "a", "", "b";
// "" gives one empty field.
std::vector<std::string> fieldsOf(std::string_view text, char separator);

}  // namespace meridiana
