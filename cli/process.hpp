#pragma once
#include "geometry/dial_state.hpp"

namespace meridiana {

// Picks the terminal host when standard input and output are a terminal
// ncurses can drive, and the plain host otherwise (in the terminal's line
// mode when both are a terminal), runs one whole run and returns the exit
// status. With only the keyboard a terminal, the run takes place on the
// terminal and its screens go to standard output as a transcript; standard
// output is the same file again afterwards.
// The terminal is restored on every way out. After a normal end *entered,
// when given, holds the values the run entered.
int runProgram(EnteredValues* entered = nullptr);

}  // namespace meridiana
