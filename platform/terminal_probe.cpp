/*
 * Asks the terminal about pixel graphics and turns its answers into a TerminalTraits. start()
 * sends the queries in one write, reply() files each incoming sequence by its start and final
 * byte, and traits() joins the stored replies and parses them afresh on each call. It can be
 * called at any time: a reply that has not come is an empty string and leaves the defaults
 * standing.
 */
#include "platform/terminal_probe.hpp"

#include <algorithm>
#include <cstdlib>
#include <sys/ioctl.h>
#include <termios.h>
#include <vector>

#include "platform/escape_sequences.hpp"
#include "platform/fd_io.hpp"
#include "platform/picture_encoding.hpp"

namespace meridiana {

namespace {

using namespace sequences;

bool startsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

// The list starts with one 0, so empty text gives {0} and an empty parameter counts as 0. The test
// against 100000 stops the growth at six digits, so 1234567 reads as 123456 and the later casts to
// int cannot overflow.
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

// The numbers of the first reply that starts with start and ends with final
// (ESC [ ? 63 ; 4 c: 63 and 4); empty if there is none. Other replies may
// share the start: each runs to the first byte that ends a sequence.
std::vector<long long> replyNumbers(std::string_view replies, std::string_view start, char final) {
    for (std::size_t at = replies.find(start); at != std::string_view::npos; at = replies.find(start, at + 1)) {
        const std::size_t from = at + start.size();
        std::size_t stop = from;
        while (stop < replies.size() && (replies[stop] < firstFinal || replies[stop] > lastFinal)) ++stop;
        // A sequence with another final byte, or one cut off before its final byte, is passed over
        // and the search goes on.
        if (stop < replies.size() && replies[stop] == final) return numbers(replies.substr(from, stop - from));
    }
    return {};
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

// A null or empty TERM still passes; an empty TMUX counts as unset.
bool pixelGraphicsConceivable(const char* term, const char* tmux) {
    if (tmux && *tmux) return false;
    const std::string_view type = term ? term : "";
    if (startsWith(type, "screen") || startsWith(type, "tmux")) return false;
    return type != "linux";
}

TerminalTraits parseProbeReplies(std::string_view replies) {
    TerminalTraits traits;
    bool sixel = false;
    for (long long n : replyNumbers(replies, attributesReplyStart, attributesFinal)) {
        if (n == sixelAttribute) sixel = true;
    }
    const std::vector<long long> cell = replyNumbers(replies, cellSizeReplyStart, windowReportFinal);
    // The height comes first in the reply: 16;8 is a cell 8 wide and 16 high.
    if (cell.size() == 2 && believableCell(cell[1], cell[0])) {
        traits.cellHeight = static_cast<int>(cell[0]);
        traits.cellWidth = static_cast<int>(cell[1]);
    }
    // A limit beyond the picture's own cap is no limit; none at all is no answer.
    const std::vector<long long> limit = replyNumbers(replies, sixelLimitReplyStart, graphicsReplyFinal);
    if (limit.size() == 2 && limit[0] > 0 && limit[1] > 0) {
        traits.sixelWidthLimit = static_cast<int>(std::min<long long>(limit[0], maxPictureWidth));
        traits.sixelHeightLimit = static_cast<int>(std::min<long long>(limit[1], maxPictureHeight));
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
    queries += sixelLimitQuery;
    // Asked last, so a terminal that answers in order has sent its other replies by the time
    // awaitingAttributes() turns false.
    queries += deviceAttributesQuery;
    // Stays false when nothing was asked or the write failed, so no caller waits for an answer.
    asked_ = writeAll(outputFd, queries);
}

void TerminalProbe::reply(std::string_view sequence) {
    // The device attributes and the graphics attributes share their start.
    if (startsWith(sequence, sixelLimitReplyStart) && sequence.back() == graphicsReplyFinal) {
        sixelLimit_ = sequence;
    } else if (startsWith(sequence, attributesReplyStart) && sequence.back() == attributesFinal) {
        attributes_ = sequence;
    } else if (startsWith(sequence, kittyReplyStart)) {
        kitty_ = sequence;
    } else if (startsWith(sequence, cellSizeReplyStart)) {
        cellSize_ = sequence;
    }
}

TerminalTraits TerminalProbe::traits(int outputFd) const {
    // The sixel limit comes before the attributes here and shares their start; replyNumbers tells
    // them apart by the final byte.
    TerminalTraits traits = parseProbeReplies(kitty_ + cellSize_ + sixelLimit_ + attributes_);
    winsize size{};
    if (::ioctl(outputFd, TIOCGWINSZ, &size) == 0 && size.ws_col > 0 && size.ws_row > 0) {
        // The window size wins over the reply: 1280 by 800 pixels in 160 columns and 50 rows give
        // 8x16. A terminal that reports 0 pixels gives 0, which believableCell refuses, so the
        // earlier size stays.
        const long long width = size.ws_xpixel / size.ws_col, height = size.ws_ypixel / size.ws_row;
        if (believableCell(width, height)) {
            traits.cellWidth = static_cast<int>(width);
            traits.cellHeight = static_cast<int>(height);
        }
    }
    return traits;
}

}  // namespace meridiana
