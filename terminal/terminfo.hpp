#pragma once
// The strings of a terminal description: the one ncurses drives, or one
// loaded for a look at it.
#include <string>

namespace meridiana {

// The capability's string in the description in use; empty when the
// description lacks it, cancels it, or has no string capability of that name.
std::string terminfoString(const char* name);

// A description loaded for a look at its capabilities, as the one in use for
// as long as this lives (before ncurses starts, or with no screen at all).
class LoadedDescription {
public:
    // fd: the terminal whose size the description would use.
    LoadedDescription(const char* name, int fd);
    ~LoadedDescription();
    LoadedDescription(const LoadedDescription&) = delete;
    LoadedDescription& operator=(const LoadedDescription&) = delete;

    // Whether the system has a description of that name.
    bool found() const { return found_; }

private:
    bool found_;
};

}  // namespace meridiana
