#pragma once
// The keyboard's bytes read from a descriptor, whole reads and without
// giving up on an interrupted call.
#include <cstddef>
#include <utility>

#include "codec/key_decoder.hpp"

namespace meridiana {

// Bytes of a descriptor read in blocking mode: peek() waits for the next byte
// and answers -1 only at end of file or on a read error.
class FdByteSource final : public ByteSource {
public:
    explicit FdByteSource(int fd) : fd_(fd) {}
    // Its buffer holds bytes already taken from the descriptor: a copy
    // would read them twice.
    FdByteSource(const FdByteSource&) = delete;
    FdByteSource& operator=(const FdByteSource&) = delete;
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
