#pragma once

namespace meridiana {

// Picks the terminal host when standard input and output are a terminal and
// the plain host otherwise, runs one whole run and returns the exit status.
// The terminal is restored on every way out.
int runProgram();

}  // namespace meridiana
