#pragma once
// One whole run of the program on a host; returns the exit status.
#include "console/host.hpp"
#include "geometry/dial_state.hpp"

namespace meridiana {

// After a normal end (status 0) *entered, when given, holds the run's
// variables, the five entered values among them; otherwise it is untouched.
int runMeridiana(Host& host, DialState* entered = nullptr);

}  // namespace meridiana
