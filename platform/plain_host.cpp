#include "platform/plain_host.hpp"

#include <algorithm>
#include <string>

#include "console/snapshot.hpp"
#include "graphics/braille.hpp"

namespace meridiana {

void PlainHost::show(const TextScreen& text, const PixelGrid* picture, WaitKind wait) {
    // Within an entry every key is a wait; only the single-key waits are
    // screens a reader of the output wants to see.
    if (wait == WaitKind::Key) writeScreen(text, picture, true);
}

Key PlainHost::waitKey() { return decoder_.next(input_); }

void PlainHost::discardKeys() {
    // Scripted keys are not typed ahead by someone who could see the screen:
    // dropping them would make a run depend on how the pipe was filled.
}

void PlainHost::finish(const TextScreen& text, const PixelGrid* picture) {
    writeScreen(text, picture, false);
}

void PlainHost::writeScreen(const TextScreen& text, const PixelGrid* picture, bool evenIfBlank) {
    std::string out;
    if (picture) {
        const bool blank = std::all_of(picture->begin(), picture->end(), [](std::uint8_t p) { return p == 0; });
        if (!blank || evenIfBlank) out = pictureSnapshot(*picture);
    } else {
        out = textSnapshot(text);
    }
    if (out.empty() && !evenIfBlank) return;
    out += "\f\n";
    writeAll(output_, out);
}

}  // namespace meridiana
