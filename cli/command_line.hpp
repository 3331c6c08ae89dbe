#pragma once
// The process's arguments: getopt_long (GNU conventions) splits them, the
// logic reads them (app/command_options.hpp), and this runs what they ask:
// the interactive program, the help, the version or the template job.
namespace meridiana {

// Returns the exit status (core/exit_status.hpp): usageExitStatus for a
// usage or value error.
int runCommandLine(int argc, char** argv);

}  // namespace meridiana
