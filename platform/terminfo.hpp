#pragma once
// The strings of the terminal description that ncurses has set up.
#include <string>

namespace meridiana {

// The capability's string; empty when the description lacks it, cancels it,
// or has no string capability of that name.
std::string terminfoString(const char* name);

}  // namespace meridiana
