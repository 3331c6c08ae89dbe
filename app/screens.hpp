#pragma once
// The text screens of one run, in the order they appear.
#include <cmath>

#include "app/program_state.hpp"
#include "console/console.hpp"
#include "core/fault.hpp"

namespace meridiana {

// The title, the notes and the five entries.
void entryScreen(Console& console, ProgramState& state);
// The entered data, then the oblique gnomon and the radial point.
void resultsScreen(Console& console, ProgramState& state);
// The shadow points of the hours 6 to 18 on the three days.
void hourTable(Console& console, ProgramState& state);

// A column handed to tabTo: rounded to the nearest integer, ties to even;
// one beyond the integer range is an invalid conversion.
inline int toColumn(float value) {
    const float rounded = std::nearbyint(value);
    if (!(rounded >= -2147483648.0f && rounded < 2147483648.0f)) raiseFault(overflowError);
    return static_cast<int>(rounded);
}

// Blanks, then the title, then the line end: how every screen opens.
void titleLine(TextScreen& screen, const ProgramState& state);

}  // namespace meridiana
