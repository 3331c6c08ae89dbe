// meridiana: picks the host, runs the program, restores the terminal.
#include "platform/process.hpp"

int main() { return meridiana::runProgram(); }
