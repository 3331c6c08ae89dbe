#pragma once
// The numbers a template writes as text, beside its wall coordinates.
#include <string>

namespace meridiana {

// The shortest decimal that reads back as this single, as an entered value
// or a clock time is written: "45", "7.5", "-12.25".
std::string shortestDecimal(float value);

// A result as the results screen prints it, without its padding: two
// decimals, halves rounded up in magnitude; no sign when it rounds to zero.
std::string twoDecimals(float value);

}  // namespace meridiana
