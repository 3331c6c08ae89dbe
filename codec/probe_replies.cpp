#include "codec/probe_replies.hpp"

#include <algorithm>
#include <vector>

#include "codec/escape_sequences.hpp"
#include "codec/picture_encoding.hpp"
#include "codec/terminal_replies.hpp"

namespace meridiana {

namespace {

using namespace sequences;

bool startsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

// The numbers of the first reply that starts with start and ends with final
// (ESC [ ? 63 ; 4 c: 63 and 4); empty if there is none. Other replies may
// share the start: each runs to the first byte that ends a sequence.
std::vector<long long> replyNumbers(std::string_view replies, std::string_view start, char final) {
    for (std::size_t at = replies.find(start); at != std::string_view::npos; at = replies.find(start, at + 1)) {
        const std::size_t from = at + start.size();
        std::size_t stop = from;
        while (stop < replies.size() && (replies[stop] < firstFinal || replies[stop] > lastFinal)) ++stop;
        if (stop < replies.size() && replies[stop] == final) return parameterNumbers(replies.substr(from, stop - from));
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

TerminalTraits parseProbeReplies(std::string_view replies) {
    TerminalTraits traits;
    bool sixel = false;
    for (long long n : replyNumbers(replies, attributesReplyStart, attributesFinal)) {
        if (n == sixelAttribute) sixel = true;
    }
    const std::vector<long long> cell = replyNumbers(replies, cellSizeReplyStart, windowReportFinal);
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

void ProbeReplies::reply(std::string_view sequence) {
    switch (replyKind(sequence)) {
    case ReplyKind::Attributes: attributes_ = sequence; break;
    case ReplyKind::SixelLimit: sixelLimit_ = sequence; break;
    case ReplyKind::CellSize: cellSize_ = sequence; break;
    case ReplyKind::Kitty: kitty_ = sequence; break;
    case ReplyKind::None:
    case ReplyKind::OtherReport: break;
    }
}

TerminalTraits ProbeReplies::traits() const { return parseProbeReplies(kitty_ + cellSize_ + sixelLimit_ + attributes_); }

}  // namespace meridiana
