#pragma once
// Every exit status the program ends with, and when. The screens' stops,
// the hosts and the command line each end with one of these.

namespace meridiana {

inline constexpr int successExitStatus = 0;        // the run or the job went to its end
inline constexpr int errorExitStatus = 1;          // an error stop of the screens; a fault of a job's geometry; a file not written
inline constexpr int usageExitStatus = 2;          // an option or a value the command line refuses
inline constexpr int internalErrorExitStatus = 70; // a fault of the program itself (EX_SOFTWARE)
inline constexpr int outputFailureExitStatus = 74; // the screens could not be written (EX_IOERR)
inline constexpr int terminalLostExitStatus = 129; // the terminal went away (128 + SIGHUP)
inline constexpr int breakExitStatus = 130;        // the break key (128 + SIGINT)

}  // namespace meridiana
