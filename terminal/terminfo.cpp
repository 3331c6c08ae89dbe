#include "terminal/terminfo.hpp"

#include <curses.h>
#include <term.h>

namespace meridiana {

std::string terminfoString(const char* name) {
    // tigetstr answers (char*)-1 for a name that is no string capability and
    // null for one the description lacks or cancels.
    const char* s = tigetstr(const_cast<char*>(name));
    if (s == nullptr || s == reinterpret_cast<const char*>(-1)) return {};
    return s;
}

LoadedDescription::LoadedDescription(const char* name, int fd) {
    int error = 0;
    found_ = setupterm(name, fd, &error) == OK;
}

LoadedDescription::~LoadedDescription() {
    if (found_) del_curterm(cur_term);
}

}  // namespace meridiana
