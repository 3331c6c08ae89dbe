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

#include "codec/key_decoder.hpp"
#include "console/host.hpp"
#include "terminal/fd_byte_source.hpp"

namespace meridiana {

// The screens as a scripted run writes them: each one the run waits on for a
// key, and the last, as text followed by a line holding only a form feed.
// Throws OutputFailure when the descriptor fails.
class ScreenWriter {
public:
    // skipRepeats: the same screen twice over is written once (a console).
    ScreenWriter(int fd, bool skipRepeats) : fd_(fd), skipRepeats_(skipRepeats) {}
    // evenIfBlank: a blank picture is written too (at a wait; not at the end).
    void write(const TextScreen& text, const PixelGrid* picture, bool evenIfBlank);

private:
    int fd_;
    bool skipRepeats_;
    std::string lastWritten_;
};

class PlainHost final : public Host {
public:
    // lineInput: the input is a terminal in line mode. console: the output
    // is that terminal too.
    PlainHost(int inputFd, int outputFd, bool lineInput = false, bool console = false)
        : input_(inputFd), screens_(outputFd, console), lineInput_(lineInput), console_(console) {
        if (lineInput) input_.makeInterruptible();
    }

    void show(const TextScreen& text, const PixelGrid* picture, WaitKind wait) override;
    Key waitKey() override;
    void discardKeys() override;
    void beep() override {}  // a bell has no place in a text file
    bool consoleIO() const override { return console_; }
    void finish(const TextScreen& text, const PixelGrid* picture) override;

private:
    FdByteSource input_;
    KeyDecoder decoder_{true};
    ScreenWriter screens_;
    bool lineInput_;
    bool console_;
    WaitKind wait_ = WaitKind::Key;
};

// A run on the terminal whose screens also go to a file, as a scripted run
// writes them: the keyboard a terminal, standard output not.
class TranscriptHost final : public Host {
public:
    TranscriptHost(Host& shown, int transcriptFd) : shown_(shown), screens_(transcriptFd, false) {}

    void show(const TextScreen& text, const PixelGrid* picture, WaitKind wait) override;
    Key waitKey() override { return shown_.waitKey(); }
    void discardKeys() override { shown_.discardKeys(); }
    void beep() override { shown_.beep(); }
    bool consoleIO() const override { return shown_.consoleIO(); }
    void finish(const TextScreen& text, const PixelGrid* picture) override;

private:
    Host& shown_;
    ScreenWriter screens_;
};

}  // namespace meridiana
