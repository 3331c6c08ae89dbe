#pragma once
// One whole run of the program on a host; returns the exit status.
#include "console/host.hpp"
#include "geometry/dial_state.hpp"

namespace meridiana {

// After a normal end (successExitStatus) *entered, when given, holds the five values
// the run entered; otherwise it is untouched.
int runMeridiana(Host& host, EnteredValues* entered = nullptr);

}  // namespace meridiana
