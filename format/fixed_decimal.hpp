#pragma once
// Plain decimals, never with an exponent, for the files that other programs
// read back (SVG, DXF, CSV): a fixed number of decimals without the zeros
// that say nothing, and the shortest digits that read back as the value.
#include <string>

namespace meridiana {

// The value to `decimals` places as the C library rounds it, then without
// trailing zeros or a trailing point, and "0" for a negative zero:
// (1.5, 4) gives "1.5", (-0.00001, 4) gives "0".
std::string fixedTrimmed(double value, int decimals);

// A length as the text writers write it: to a ten-thousandth, and below one
// to seven significant digits instead (at most 60 places), so that the
// smallest part keeps its shape and its size is not zero.
std::string lengthDecimal(double value);

// The shortest plain decimal that reads back as this single (or double).
std::string shortestPlainDecimal(float value);
std::string shortestPlainDecimal(double value);

}  // namespace meridiana
