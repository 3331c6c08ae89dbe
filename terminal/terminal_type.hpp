#pragma once
// Which terminal description drives the terminal: the one TERM names; a
// plain VT220 one when TERM is unset or names no description on this
// machine (common over ssh from a new terminal, and every terminal of today
// understands it); none when the description cannot place the cursor (dumb,
// a printing terminal), where the screens go out as lines of text instead.
#include <optional>
#include <string>

namespace meridiana {

// term: the value of TERM, or null. fd: the terminal's output.
std::optional<std::string> drivableTerminalType(const char* term, int fd);

}  // namespace meridiana
