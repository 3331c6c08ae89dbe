#pragma once

namespace meridiana {

// Picks the terminal host when standard input and output are a terminal
// ncurses can drive, and the plain host otherwise (in the terminal's line
// mode when both are a terminal), runs one whole run and returns the exit
// status.
// The terminal is restored on every way out.
int runProgram();

}  // namespace meridiana
