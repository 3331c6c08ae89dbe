#pragma once
// Plain reads and writes on file descriptors, whole and without giving up on
// an interrupted call.
#include <cstddef>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "platform/key_decoder.hpp"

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

// The exit status of a run whose screens could not be written (EX_IOERR).
inline constexpr int outputFailureExitStatus = 74;

// Bytes of a descriptor read in blocking mode: peek() waits for the next byte
// and answers -1 only at end of file or on a read error.
class FdByteSource final : public ByteSource {
public:
    explicit FdByteSource(int fd) : fd_(fd) {}
    int peek() override;
    void advance() override { ++at_; }
    // Whether bytes already read are waiting, so that peek() will not block.
    bool hasWaitingBytes() const { return at_ < length_; }
    // Drops the waiting bytes up to and including the next line feed, without
    // reading more: the rest of a line typed on a terminal in line mode.
    void dropWaitingLine();
    // A terminal in line mode: an interrupt (Ctrl+C) cuts the wait short,
    // peek() answers -1, and takeInterrupt() tells it from the end.
    void makeInterruptible() { interruptible_ = true; }
    bool takeInterrupt() { return std::exchange(interrupted_, false); }

private:
    int fd_;
    unsigned char buffer_[4096];
    std::size_t at_ = 0, length_ = 0;
    bool ended_ = false;
    bool interruptible_ = false, interrupted_ = false;
};

}  // namespace meridiana
