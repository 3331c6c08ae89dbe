// meridiana: reads the command line, runs what it asks, returns the status.
#include "cli/command_line.hpp"

int main(int argc, char** argv) { return meridiana::runCommandLine(argc, argv); }
