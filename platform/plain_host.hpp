#pragma once
// The host when standard input or standard output is not a terminal: keys are
// the bytes of standard input, and each screen the run waits on is written to
// standard output as text, followed by a line holding only a form feed.
#include "console/host.hpp"
#include "platform/fd_io.hpp"
#include "platform/key_decoder.hpp"

namespace meridiana {

class PlainHost final : public Host {
public:
    PlainHost(int inputFd, int outputFd) : input_(inputFd), output_(outputFd) {}

    void show(const TextScreen& text, const PixelGrid* picture, WaitKind wait) override;
    Key waitKey() override;
    void discardKeys() override;
    void beep() override {}  // a bell has no place in a text file
    bool consoleIO() const override { return false; }
    void finish(const TextScreen& text, const PixelGrid* picture) override;

private:
    void writeScreen(const TextScreen& text, const PixelGrid* picture, bool evenIfBlank);

    FdByteSource input_;
    KeyDecoder decoder_{true};
    int output_;
};

}  // namespace meridiana
