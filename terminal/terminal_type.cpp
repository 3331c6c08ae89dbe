/*
 * Picks the terminal description by loading candidates and asking what each can do: first the
 * given name, then the fallback when that name is null, empty or unknown. A description that is
 * found but cannot place the cursor ends the search, so the fallback never replaces it.
 */
#include "terminal/terminal_type.hpp"

#include <curses.h>

#include "terminal/terminfo.hpp"

namespace meridiana {

namespace {

constexpr const char* fallbackType = "vt220";

enum class Description { Missing, Drivable, LinesOnly };

Description lookUp(const char* name, int fd) {
    // Must outlive both queries below, which read the description in use.
    const LoadedDescription description(name, fd);
    if (!description.found()) return Description::Missing;
    const bool placesCursor = !terminfoString("cup").empty();
    const bool hardCopy = tigetflag(const_cast<char*>("hc")) > 0;
    return placesCursor && !hardCopy ? Description::Drivable : Description::LinesOnly;
}

}  // namespace

std::optional<std::string> drivableTerminalType(const char* term, int fd) {
    if (term != nullptr && *term != '\0') {
        switch (lookUp(term, fd)) {
        case Description::Drivable: return std::string(term);
        case Description::LinesOnly: return std::nullopt;
        case Description::Missing: break;
        }
    }
    if (lookUp(fallbackType, fd) == Description::Drivable) return std::string(fallbackType);
    return std::nullopt;
}

}  // namespace meridiana
