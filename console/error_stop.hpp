#pragma once
// The one way a run ends on an error, and the end by the break key.
#include <string_view>

#include "console/console.hpp"
#include "core/exit_status.hpp"
#include "core/fault.hpp"

namespace meridiana {

std::string_view errorMessage(int errorNumber);

// Writes the report at the cursor of the screen shown, makes the closing
// pause and throws RunStop{errorExitStatus}.
[[noreturn]] void stopWithError(Console& console, const Fault& fault);
// "*Interruzione*" right after the entry, the closing pause, RunStop{breakExitStatus}.
[[noreturn]] void breakStop(Console& console);
void closingPause(Console& console);

}  // namespace meridiana
