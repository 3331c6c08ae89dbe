#include "platform/terminal_probe.hpp"

#include <cstdlib>
#include <sys/ioctl.h>
#include <termios.h>
#include <vector>

#include "platform/escape_sequences.hpp"
#include "platform/fd_io.hpp"

namespace meridiana {

namespace {

using namespace sequences;

bool startsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

std::vector<long long> numbers(std::string_view text) {
    std::vector<long long> out{0};
    for (char c : text) {
        if (c == ';') {
            out.push_back(0);
        } else if (c >= '0' && c <= '9' && out.back() < 100000) {
            out.back() = out.back() * 10 + (c - '0');
        }
    }
    return out;
}

// The numbers of the device attributes reply, ESC [ ? ... c; empty if there is none.
std::vector<long long> attributes(std::string_view replies) {
    const std::size_t start = replies.find(attributesReplyStart);
    if (start == std::string_view::npos) return {};
    const std::size_t from = start + attributesReplyStart.size();
    const std::size_t stop = replies.find(attributesFinal, from);
    if (stop == std::string_view::npos) return {};
    return numbers(replies.substr(from, stop - from));
}

bool kittyAccepted(std::string_view replies) {
    const std::size_t graphics = replies.find(kittyReplyStart);
    return graphics != std::string_view::npos &&
           startsWith(replies.substr(graphics + kittyReplyStart.size()), kittyReplyOk);
}

}  // namespace

bool believableCell(long long width, long long height) {
    return width >= minCellWidth && width <= maxCellWidth && height >= minCellHeight && height <= maxCellHeight;
}

bool pixelGraphicsConceivable(const char* term, const char* tmux) {
    if (tmux && *tmux) return false;
    const std::string_view type = term ? term : "";
    if (startsWith(type, "screen") || startsWith(type, "tmux")) return false;
    return type != "linux";
}

TerminalTraits parseProbeReplies(std::string_view replies) {
    TerminalTraits traits;
    bool sixel = false;
    for (long long n : attributes(replies)) {
        if (n == sixelAttribute) sixel = true;
    }
    const std::size_t cell = replies.find(cellSizeReplyStart);
    if (cell != std::string_view::npos) {
        const std::size_t from = cell + cellSizeReplyStart.size();
        const std::size_t stop = replies.find(windowReportFinal, from);
        if (stop != std::string_view::npos) {
            const std::vector<long long> n = numbers(replies.substr(from, stop - from));
            if (n.size() == 2 && believableCell(n[1], n[0])) {
                traits.cellHeight = static_cast<int>(n[0]);
                traits.cellWidth = static_cast<int>(n[1]);
            }
        }
    }
    // kitty's protocol carries true colour and needs no palette: the better
    // of the two where a terminal offers both.
    traits.protocol = kittyAccepted(replies) ? PixelProtocol::Kitty : sixel ? PixelProtocol::Sixel : PixelProtocol::None;
    return traits;
}

void TerminalProbe::start(int outputFd) {
    if (!pixelGraphicsConceivable(std::getenv("TERM"), std::getenv("TMUX"))) return;
    std::string queries(kittyQuery);
    queries += cellSizeQuery;
    queries += deviceAttributesQuery;
    asked_ = writeAll(outputFd, queries);
}

void TerminalProbe::reply(std::string_view sequence) {
    if (startsWith(sequence, attributesReplyStart)) {
        attributes_ = sequence;
    } else if (startsWith(sequence, kittyReplyStart)) {
        kitty_ = sequence;
    } else if (startsWith(sequence, cellSizeReplyStart)) {
        cellSize_ = sequence;
    }
}

TerminalTraits TerminalProbe::traits(int outputFd) const {
    TerminalTraits traits = parseProbeReplies(kitty_ + cellSize_ + attributes_);
    winsize size{};
    if (::ioctl(outputFd, TIOCGWINSZ, &size) == 0 && size.ws_col > 0 && size.ws_row > 0) {
        const long long width = size.ws_xpixel / size.ws_col, height = size.ws_ypixel / size.ws_row;
        if (believableCell(width, height)) {
            traits.cellWidth = static_cast<int>(width);
            traits.cellHeight = static_cast<int>(height);
        }
    }
    return traits;
}

}  // namespace meridiana
