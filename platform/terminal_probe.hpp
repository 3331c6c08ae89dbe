#pragma once
// What the terminal can show beyond characters: sixel or kitty pixel
// graphics, and the size of a cell in pixels. The queries go out at start
// and nothing waits for them there: the key decoder hands over the replies
// whenever they come, and the picture asks what they said when it is first
// shown.
#include <string>
#include <string_view>

#include "platform/key_decoder.hpp"

namespace meridiana {

enum class PixelProtocol { None, Sixel, Kitty };

struct TerminalTraits {
    PixelProtocol protocol = PixelProtocol::None;
    int cellWidth = 8;  // pixels; 8x16 when the terminal does not say
    int cellHeight = 16;
    // The largest sixel picture the terminal shows, when it says (0 when not).
    int sixelWidthLimit = 0;
    int sixelHeightLimit = 0;
};

// The cell sizes believed, from a reply or the window size; any other is
// taken as 8x16.
inline constexpr int minCellWidth = 4, maxCellWidth = 64;
inline constexpr int minCellHeight = 8, maxCellHeight = 128;
bool believableCell(long long width, long long height);

// Whether pixel graphics are worth asking for: not through tmux or screen,
// where a picture needs the user's passthrough setting and vanishes on any
// redraw, and not on the linux console.
bool pixelGraphicsConceivable(const char* term, const char* tmux);

// Reads the answers to the queries: the kitty reply, CSI 6 ; h ; w t, the
// largest sixel (CSI ? 2 ; 0 ; w ; h S) and the primary device attributes
// (4 among them: sixel).
TerminalTraits parseProbeReplies(std::string_view replies);

class TerminalProbe final : public ReplySink {
public:
    // Sends the queries to outputFd where pixel graphics are conceivable.
    void start(int outputFd);
    void reply(std::string_view sequence) override;

    // The device attributes, which decide the protocol, are asked for and
    // have not come yet.
    bool awaitingAttributes() const { return asked_ && attributes_.empty(); }
    // What the replies so far say; the cell size from the window size of
    // outputFd where that gives a believable one.
    TerminalTraits traits(int outputFd) const;

private:
    bool asked_ = false;
    // The last reply of each kind, each at most a short sequence.
    std::string attributes_, kitty_, cellSize_, sixelLimit_;
};

}  // namespace meridiana
