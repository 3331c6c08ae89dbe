#pragma once
// What a program writes to a pseudo-terminal, read from the master side as
// it comes and kept whole, for tests that wait for a screen to show up. Each
// wait is for something the program writes, bounded so that a broken run
// fails instead of hanging.
#include <poll.h>
#include <pty.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <string_view>

namespace meridiana::testing {

// The bound on each wait for the program: it only turns a hung run into a
// failure, so it lies far beyond what a sanitizer build on a loaded machine
// needs between two writes.
inline constexpr int hungRunMs = 120000;

// The window of an 80x25 terminal, with the pixel size its size report gives
// (0x0: a terminal that reports none).
inline winsize terminalWindow(unsigned short xPixels = 0, unsigned short yPixels = 0) {
    winsize size{};
    size.ws_row = 25;
    size.ws_col = 80;
    size.ws_xpixel = xPixels;
    size.ws_ypixel = yPixels;
    return size;
}

class PtyOutput {
public:
    // master: the terminal's master side, once there is one.
    void attach(int master) { master_ = master; }
    // Called after each read with everything read so far: for a terminal
    // that answers what the program asks.
    std::function<void(const std::string& seen)> onRead;

    // Everything the program wrote so far.
    const std::string& text() const { return seen_; }

    // Reads until text shows up after position `from`; returns where it
    // starts, or npos if it never comes.
    std::size_t readUntil(std::string_view text, std::size_t from = 0) {
        for (;;) {
            const std::size_t at = seen_.find(text, from);
            if (at != std::string::npos) return at;
            if (!readSome()) return std::string::npos;
        }
    }
    // Whether the program writes text, reading until it has.
    bool shows(std::string_view text) { return readUntil(text) != std::string::npos; }

private:
    bool readSome() {
        pollfd in{master_, POLLIN, 0};
        if (::poll(&in, 1, hungRunMs) <= 0) return false;  // a bound, not a timing
        char chunk[4096];
        const ssize_t n = ::read(master_, chunk, sizeof chunk);
        if (n <= 0) return false;
        seen_.append(chunk, static_cast<std::size_t>(n));
        if (onRead) onRead(seen_);
        return true;
    }

    int master_ = -1;
    std::string seen_;
};

}  // namespace meridiana::testing
