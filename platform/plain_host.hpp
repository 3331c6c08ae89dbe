#pragma once
// The host when standard input or standard output is not a terminal: keys are
// the bytes of standard input, and each screen the run waits on is written to
// standard output as text, followed by a line holding only a form feed.
//
// Keys typed on a terminal in its own line mode come a line at a time: a wait
// for one key takes one whole line. The same host serves a terminal that
// cannot place the cursor (TERM=dumb, a printing terminal): there the screen
// is also written before the run waits for a typed line, so the user sees
// the prompt.
#include <string>

#include "console/host.hpp"
#include "platform/fd_io.hpp"
#include "platform/key_decoder.hpp"

namespace meridiana {

class PlainHost final : public Host {
public:
    // lineInput: the input is a terminal in line mode. console: the output
    // is that terminal too.
    PlainHost(int inputFd, int outputFd, bool lineInput = false, bool console = false)
        : input_(inputFd), output_(outputFd), lineInput_(lineInput), console_(console) {}

    void show(const TextScreen& text, const PixelGrid* picture, WaitKind wait) override;
    Key waitKey() override;
    void discardKeys() override;
    void beep() override {}  // a bell has no place in a text file
    bool consoleIO() const override { return console_; }
    void finish(const TextScreen& text, const PixelGrid* picture) override;

private:
    void writeScreen(const TextScreen& text, const PixelGrid* picture, bool evenIfBlank);

    FdByteSource input_;
    KeyDecoder decoder_{true};
    int output_;
    bool lineInput_;
    bool console_;
    WaitKind wait_ = WaitKind::Key;
    std::string lastWritten_;  // the last screen written to the console
};

}  // namespace meridiana
