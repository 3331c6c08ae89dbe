#pragma once
// A screen as text: what the plain host writes at every wait for a key, and
// what tests compare.
#include <string>

#include "console/text_screen.hpp"

namespace meridiana {

// Rows 1 to 24, and row 25 while the key labels are on; each row without its
// trailing blanks, trailing empty rows left out, UTF-8, each row ended by "\n".
std::string textSnapshot(const TextScreen& screen);

}  // namespace meridiana
