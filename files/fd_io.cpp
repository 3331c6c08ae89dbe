/*
 * Repeats partial writes until the text is gone, and turns an errno into an exception carrying its
 * message.
 */
#include "files/fd_io.hpp"

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace meridiana {

bool writeAll(int fd, std::string_view text) noexcept {
    while (!text.empty()) {
        const ssize_t n = ::write(fd, text.data(), text.size());
        if (n < 0 && errno == EINTR) continue;
        // Zero fails too, or the loop could spin; errno may then be stale.
        if (n <= 0) return false;
        text.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

OutputFailure::OutputFailure(int error) : std::runtime_error(std::strerror(error)), error(error) {}

}  // namespace meridiana
