/*
 * Sorts a whole escape sequence into a kind of terminal answer, or none, by its opening bytes and
 * final byte, and separately turns parameter text into bounded numbers, keeping no state between
 * calls.
 */
#include "codec/terminal_replies.hpp"

#include "codec/escape_sequences.hpp"

namespace meridiana {

namespace {

using namespace sequences;

bool startsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

constexpr long long largestParameter = 100000;

}  // namespace

ReplyKind replyKind(std::string_view sequence) {
    if (sequence.empty()) return ReplyKind::None;
    // Must come before the general ESC _ test, which would otherwise claim this answer as
    // OtherReport.
    if (startsWith(sequence, kittyReplyStart)) return ReplyKind::Kitty;
    if (sequence.size() >= 2 && sequence[0] == escape && sequence[1] == apcIntroducer) return ReplyKind::OtherReport;
    const char final = sequence.back();
    // Every window report is an answer; the cell size is one of them.
    if (final == windowReportFinal) {
        return startsWith(sequence, cellSizeReplyStart) ? ReplyKind::CellSize : ReplyKind::OtherReport;
    }
    // The device attributes and the graphics attributes share their start.
    if (startsWith(sequence, attributesReplyStart)) {
        if (final == attributesFinal) return ReplyKind::Attributes;
        if (final == graphicsReplyFinal) {
            return startsWith(sequence, sixelLimitReplyStart) ? ReplyKind::SixelLimit : ReplyKind::OtherReport;
        }
    }
    return ReplyKind::None;
}

std::vector<long long> parameterNumbers(std::string_view text) {
    // The first field exists from the start, so empty text gives {0} and back() is always valid;
    // "5;" gives {5, 0}.
    std::vector<long long> out{0};
    for (char c : text) {
        if (c == ';') {
            out.push_back(0);
        } else if (c >= '0' && c <= '9' && out.back() < largestParameter) {
            // The limit is tested before the digit goes in, so 99999 can still grow to 999999, the
            // largest result; further digits are dropped.
            out.back() = out.back() * 10 + (c - '0');
        }
    }
    return out;
}

}  // namespace meridiana
