#pragma once
// What the terminal can show beyond characters, asked before ncurses takes
// the input: sixel or kitty pixel graphics, and the size of a cell in pixels.
#include <string_view>

namespace meridiana {

enum class PixelProtocol { None, Sixel, Kitty };

struct TerminalTraits {
    PixelProtocol protocol = PixelProtocol::None;
    int cellWidth = 8;  // pixels; 8x16 when the terminal does not say
    int cellHeight = 16;
};

// Whether pixel graphics are worth asking for: not through tmux or screen,
// where a picture needs the user's passthrough setting and vanishes on any
// redraw, and not on the linux console.
bool pixelGraphicsConceivable(const char* term, const char* tmux);

// Reads the answers to the queries: the kitty reply, CSI 6 ; h ; w t and the
// primary device attributes (4 among them: sixel).
TerminalTraits parseProbeReplies(std::string_view replies);

// Asks the terminal on inputFd/outputFd, waiting at most a short while.
TerminalTraits probeTerminal(int inputFd, int outputFd);

}  // namespace meridiana
