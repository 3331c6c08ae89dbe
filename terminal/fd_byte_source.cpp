/*
 * Hands out a descriptor's bytes from a buffer that peek() refills once advance() has stepped past
 * its last byte; the end, once met, is remembered and not read again.
 */
#include "terminal/fd_byte_source.hpp"

#include <cerrno>
#include <unistd.h>

#include "terminal/line_interrupt.hpp"

namespace meridiana {

int FdByteSource::peek() {
    while (at_ == length_ && !ended_) {
        const ssize_t n = interruptible_ ? readUnlessInterrupted(fd_, buffer_, sizeof buffer_)
                                         : ::read(fd_, buffer_, sizeof buffer_);
        // Tested before n <= 0, which would take this negative value for a read error and end the
        // input for good.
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
