#pragma once
// What the terminal can show beyond characters: sixel or kitty pixel
// graphics, and the size of a cell in pixels. The queries go out at start
// and nothing waits for them there: the key decoder hands over the replies
// whenever they come, and the picture asks what they said when it is first
// shown.
#include <string_view>

#include "codec/key_decoder.hpp"
#include "codec/probe_replies.hpp"

namespace meridiana {

// Whether pixel graphics are worth asking for: not through tmux or screen,
// where a picture needs the user's passthrough setting and vanishes on any
// redraw, and not on the linux console.
bool pixelGraphicsConceivable(const char* term, const char* tmux);

class TerminalProbe final : public ReplySink {
public:
    // Sends the queries to outputFd where pixel graphics are conceivable.
    void start(int outputFd);
    void reply(std::string_view sequence) override;

    // The device attributes, which decide the protocol, are asked for and
    // have not come yet.
    bool awaitingAttributes() const { return asked_ && !replies_.hasAttributes(); }
    // What the replies so far say; the cell size from the window size of
    // outputFd where that gives a believable one.
    TerminalTraits traits(int outputFd) const;

private:
    bool asked_ = false;
    ProbeReplies replies_;
};

}  // namespace meridiana
