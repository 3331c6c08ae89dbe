/*
 * Writes and reads raw descriptors, retrying calls that a signal cuts short. FdByteSource hands
 * out keys from one buffer: peek() refills it only once at_ has caught up with length_, and
 * dropWaitingLine() just moves at_ forward.
 */
#include "platform/fd_io.hpp"

#include <cerrno>
#include <cstring>
#include <unistd.h>

#include "platform/line_interrupt.hpp"

namespace meridiana {

bool writeAll(int fd, std::string_view text) noexcept {
    while (!text.empty()) {
        const ssize_t n = ::write(fd, text.data(), text.size());
        if (n < 0 && errno == EINTR) continue;
        // A write that takes nothing counts as failure too, or the loop could spin on the same
        // text.
        if (n <= 0) return false;
        text.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

OutputFailure::OutputFailure(int error) : std::runtime_error(std::strerror(error)), error(error) {}

int FdByteSource::peek() {
    while (at_ == length_ && !ended_) {
        const ssize_t n = interruptible_ ? readUnlessInterrupted(fd_, buffer_, sizeof buffer_)
                                         : ::read(fd_, buffer_, sizeof buffer_);
        // ended_ stays unset here, so a later peek() reads again.
        if (n == lineInterrupted) {
            interrupted_ = true;
            return -1;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {  // the end of the file, or a read error: no more keys either way
            ended_ = true;
            break;
        }
        at_ = 0;
        length_ = static_cast<std::size_t>(n);
    }
    return at_ < length_ ? buffer_[at_] : -1;
}

void FdByteSource::dropWaitingLine() {
    while (at_ < length_) {
        if (buffer_[at_++] == '\n') return;
    }
}

}  // namespace meridiana
