#pragma once
// Plain writes on file descriptors, whole and without giving up on an
// interrupted call.
#include <stdexcept>
#include <string_view>

namespace meridiana {

// Writes all of text unless the descriptor fails; returns whether it all went
// (errno says why not). Async-signal-safe: the signal handlers use it too.
bool writeAll(int fd, std::string_view text) noexcept;

// The screens could not be written (a full disk, a closed output): the run
// cannot go on, and must not end as if it had succeeded.
struct OutputFailure : std::runtime_error {
    explicit OutputFailure(int error);
    int error;
};

}  // namespace meridiana
