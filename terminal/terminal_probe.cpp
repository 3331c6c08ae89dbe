/*
 * Asks the terminal once which pixel graphics it has, collects the replies as they are handed in,
 * and combines them on request with the window size the kernel reports.
 */
#include "terminal/terminal_probe.hpp"

#include <cstdlib>
#include <string>
#include <sys/ioctl.h>
#include <termios.h>

#include "codec/escape_sequences.hpp"
#include "files/fd_io.hpp"

namespace meridiana {

namespace {

using namespace sequences;

bool startsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

}  // namespace

bool pixelGraphicsConceivable(const char* term, const char* tmux) {
    if (tmux && *tmux) return false;
    const std::string_view type = term ? term : "";
    // Prefixes, so that "screen-256color" is refused too; an unset TERM passes.
    if (startsWith(type, "screen") || startsWith(type, "tmux")) return false;
    return type != "linux";
}

void TerminalProbe::start(int outputFd) {
    if (!pixelGraphicsConceivable(std::getenv("TERM"), std::getenv("TMUX"))) return;
    std::string queries(kittyQuery);
    queries += cellSizeQuery;
    queries += sixelLimitQuery;
    // Last, since terminals answer in order: once this reply is in, no earlier one is still to
    // come.
    queries += deviceAttributesQuery;
    // Stays false after a failed write, so that awaitingAttributes() holds nobody up.
    asked_ = writeAll(outputFd, queries);
}

void TerminalProbe::reply(std::string_view sequence) { replies_.reply(sequence); }

TerminalTraits TerminalProbe::traits(int outputFd) const {
    TerminalTraits traits = replies_.traits();
    winsize size{};
    if (::ioctl(outputFd, TIOCGWINSZ, &size) == 0 && size.ws_col > 0 && size.ws_row > 0) {
        // Whole pixels: 805 across 80 columns gives 10. The zero checks above guard these
        // divisions.
        const long long width = size.ws_xpixel / size.ws_col, height = size.ws_ypixel / size.ws_row;
        if (believableCell(width, height)) {
            traits.cellWidth = static_cast<int>(width);
            traits.cellHeight = static_cast<int>(height);
        }
    }
    return traits;
}

}  // namespace meridiana
