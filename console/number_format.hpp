#pragma once
// The two ways a number reaches the screen: the free form and the picture "####.##".
#include <string>
#include <string_view>

#include "console/text_screen.hpp"

namespace meridiana {

// Up to seven significant digits, plain or with an exponent, sign position in front.
std::string formatFree(float value);
// The value laid into the picture "####.##", the one the program uses;
// "%"-prefixed when it does not fit.
std::string formatFixed(float value);

// The free form and one blank, as one item under the fit rule.
void printNumber(TextScreen& screen, float value, bool stayOnLine);
// The fixed form, character by character, no fit rule.
void printUsing(TextScreen& screen, float value, bool stayOnLine);

}  // namespace meridiana
