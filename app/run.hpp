#pragma once
// One whole run of the program on a host; returns the exit status.
#include "console/host.hpp"

namespace meridiana {

int runMeridiana(Host& host);

}  // namespace meridiana
