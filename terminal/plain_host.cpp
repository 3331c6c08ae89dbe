#include "terminal/plain_host.hpp"

#include <algorithm>
#include <cerrno>
#include <string>

#include "console/snapshot.hpp"
#include "files/fd_io.hpp"
#include "graphics/braille.hpp"

namespace meridiana {

void PlainHost::show(const TextScreen& text, const PixelGrid* picture, WaitKind wait) {
    wait_ = wait;
    // Within an entry every key is a wait; only the single-key waits are
    // screens a reader of the output wants to see. A user at the console
    // also wants the prompt before typing a line, once per line.
    if (wait == WaitKind::Key || (console_ && !input_.hasWaitingBytes())) screens_.write(text, picture, true);
}

Key PlainHost::waitKey() {
    const Key key = decoder_.next(input_);
    // Ctrl+C, which the terminal's line mode makes a signal.
    if (input_.takeInterrupt()) return Key::character(3);
    // The terminal hands over whole lines: the key is the line's first
    // character, and the rest of the line, with its line end, goes with it.
    if (lineInput_ && wait_ == WaitKind::Key && key != keys::enter) input_.dropWaitingLine();
    return key;
}

void PlainHost::discardKeys() {
    // Scripted keys are not typed ahead by someone who could see the screen:
    // dropping them would make a run depend on how the pipe was filled.
}

void PlainHost::finish(const TextScreen& text, const PixelGrid* picture) { screens_.write(text, picture, false); }

void TranscriptHost::show(const TextScreen& text, const PixelGrid* picture, WaitKind wait) {
    // Within an entry every key is a wait: the screens of a scripted run are
    // those of the single-key waits.
    if (wait == WaitKind::Key) screens_.write(text, picture, true);
    shown_.show(text, picture, wait);
}

void TranscriptHost::finish(const TextScreen& text, const PixelGrid* picture) {
    shown_.finish(text, picture);
    screens_.write(text, picture, false);
}

void ScreenWriter::write(const TextScreen& text, const PixelGrid* picture, bool evenIfBlank) {
    std::string out;
    if (picture) {
        const bool blank = std::all_of(picture->begin(), picture->end(), [](std::uint8_t p) { return p == 0; });
        if (!blank || evenIfBlank) out = pictureSnapshot(*picture);
    } else {
        out = textSnapshot(text);
    }
    if (out.empty() && !evenIfBlank) return;
    out += "\f\n";
    if (skipRepeats_) {
        // On the console the same screen twice over is only noise.
        if (out == lastWritten_) return;
        lastWritten_ = out;
    }
    if (!writeAll(fd_, out)) throw OutputFailure(errno);
}

}  // namespace meridiana
