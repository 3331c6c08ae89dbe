#pragma once
// Rounding a single to a whole number, as the floating-point unit converts
// it: to nearest, ties to even, whatever rounding mode is in force.
#include <cstdint>

namespace meridiana {

// The nearest whole number, ties to the even one; an infinity or a NaN comes
// back as it went in.
long double roundHalfEven(float value);

// The conversion to a 32-bit integer: roundHalfEven, and a NaN or a result
// beyond the signed 32-bit range is the invalid conversion, an overflow fault.
std::int32_t toInt32(float value);

}  // namespace meridiana
