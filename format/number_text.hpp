#pragma once
// Numbers as text, every form the program writes: the screens' free form and
// picture "####.##", the two decimals of a result, the shortest decimal of an
// entered value. The screens' forms and the two decimals round halves up in
// magnitude on the value's exact digits (decimal_expansion), not the way
// printf rounds.
#include <string>

namespace meridiana {

// Up to seven significant digits, plain or with an exponent, sign position in front.
std::string formatFree(float value);
// The value laid into the picture "####.##", the one the program uses;
// "%"-prefixed when it does not fit.
std::string formatFixed(float value);

// A result as the results screen prints it, without its padding: two
// decimals, halves rounded up in magnitude; no sign when it rounds to zero.
// Unlike the picture, never too wide: every integer digit is written.
std::string twoDecimals(float value);

// A double with two decimals as the C library rounds it: to the nearest on
// its exact value, an exact half to the even digit; no sign when it rounds
// to zero. Apart from twoDecimals, which takes a half up: the angles of the
// title block have always been written this way.
std::string nearestTwoDecimals(double value);

// The shortest decimal that reads back as this single, as an entered value
// or a clock time is written: "45", "7.5", "-12.25".
std::string shortestDecimal(float value);

}  // namespace meridiana
