#pragma once
// The text screens of one run, in the order they appear.
#include "app/program_state.hpp"
#include "console/console.hpp"

namespace meridiana {

// The title, the notes and the five entries.
void entryScreen(Console& console, ProgramState& state);
// The entered data, then the oblique gnomon and the radial point.
void resultsScreen(Console& console, ProgramState& state);
// The shadow points of the hours 6 to 18 on the three days.
void hourTable(Console& console, ProgramState& state);

// Blanks, then the title, then the line end: how every screen opens.
void titleLine(TextScreen& screen);

}  // namespace meridiana
