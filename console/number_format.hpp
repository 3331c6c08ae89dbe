#pragma once
// The two ways a number reaches the screen: the free form and the picture
// "####.##" (format/number_text.hpp), laid on the text screen.
#include "console/text_screen.hpp"
#include "format/number_text.hpp"

namespace meridiana {

// The free form and one blank, as one item under the fit rule.
void printNumber(TextScreen& screen, float value, bool stayOnLine);
// The fixed form, character by character, no fit rule.
void printUsing(TextScreen& screen, float value, bool stayOnLine);

}  // namespace meridiana
