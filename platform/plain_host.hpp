#pragma once
// The host when standard input or standard output is not a terminal: keys are
// the bytes of standard input, and each screen the run waits on is written to
// standard output as text, followed by a line holding only a form feed.
//
// The same host serves a terminal that cannot place the cursor (TERM=dumb, a
// printing terminal), in the terminal's own line mode: there the screen is
// also written before the run waits for a typed line, so the user sees the
// prompt, and a wait for one key takes one whole line.
#include <string>

#include "console/host.hpp"
#include "platform/fd_io.hpp"
#include "platform/key_decoder.hpp"

namespace meridiana {

class PlainHost final : public Host {
public:
    // lineTerminal: input and output are a terminal in line mode.
    PlainHost(int inputFd, int outputFd, bool lineTerminal = false)
        : input_(inputFd), output_(outputFd), lineTerminal_(lineTerminal) {}

    void show(const TextScreen& text, const PixelGrid* picture, WaitKind wait) override;
    Key waitKey() override;
    void discardKeys() override;
    void beep() override {}  // a bell has no place in a text file
    bool consoleIO() const override { return lineTerminal_; }
    void finish(const TextScreen& text, const PixelGrid* picture) override;

private:
    void writeScreen(const TextScreen& text, const PixelGrid* picture, bool evenIfBlank);

    FdByteSource input_;
    KeyDecoder decoder_{true};
    int output_;
    bool lineTerminal_;
    WaitKind wait_ = WaitKind::Key;
    std::string lastWritten_;  // the last screen written, in line mode
};

}  // namespace meridiana
