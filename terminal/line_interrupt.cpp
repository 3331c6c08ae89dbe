#include "terminal/line_interrupt.hpp"

#include <csetjmp>
#include <csignal>
#include <unistd.h>

namespace meridiana {

namespace {

sigjmp_buf inRead;
volatile std::sig_atomic_t reading = 0;  // inRead is set and the read is on
volatile std::sig_atomic_t pending = 0;  // an interrupt no read has taken yet

extern "C" void onInterrupt(int) {
    if (reading) {
        // The read may not have begun: leaving it is the one way not to
        // sleep through the interrupt until the next line.
        reading = 0;
        siglongjmp(inRead, 1);
    }
    pending = 1;
}

}  // namespace

void catchLineInterrupts() {
    struct sigaction current {};
    if (::sigaction(SIGINT, nullptr, &current) != 0 || current.sa_handler == SIG_IGN) return;
    struct sigaction action {};
    action.sa_handler = onInterrupt;
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGINT, &action, nullptr);
}

ssize_t readUnlessInterrupted(int fd, void* buffer, std::size_t size) {
    if (sigsetjmp(inRead, 1) != 0) return lineInterrupted;
    reading = 1;
    if (pending) {
        reading = 0;
        pending = 0;
        return lineInterrupted;
    }
    const ssize_t n = ::read(fd, buffer, size);
    reading = 0;
    return n;
}

}  // namespace meridiana
