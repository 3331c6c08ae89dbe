// Which sequences are a terminal's answers, as xterm documents them, and
// the numbers of their parameters.
#include "codec/terminal_replies.hpp"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace meridiana {
namespace {

TEST(TerminalReplies, TellsEachReplyFromTheKeys) {
    const struct {
        std::string_view sequence;
        ReplyKind kind;
    } cases[] = {
        {"\x1b[?62;4c", ReplyKind::Attributes},         // a VT220 with sixel
        {"\x1b[?2;0;1000;800S", ReplyKind::SixelLimit},  // XTSMGRAPHICS, sixel geometry read
        {"\x1b[?1;0;256S", ReplyKind::OtherReport},      // XTSMGRAPHICS, colour registers
        {"\x1b[6;20;10t", ReplyKind::CellSize},          // XTWINOPS 16: cell height and width
        {"\x1b[4;600;800t", ReplyKind::OtherReport},     // XTWINOPS 14: the window in pixels
        {"\x1b_Gi=31;OK\x1b\\", ReplyKind::Kitty},
        {"\x1b_Xanything\x1b\\", ReplyKind::OtherReport},
        {"\x1b[1;5D", ReplyKind::None},  // Ctrl+Left
        {"\x1b[2~", ReplyKind::None},    // Insert
        {"\x1b[c", ReplyKind::None},     // no private mark: not an answer
        {"", ReplyKind::None},
    };
    for (const auto& c : cases) EXPECT_EQ(replyKind(c.sequence), c.kind) << c.sequence.substr(1);
}

TEST(TerminalReplies, ReadsTheNumbersOfTheParameters) {
    EXPECT_EQ(parameterNumbers("1;5"), (std::vector<long long>{1, 5}));
    EXPECT_EQ(parameterNumbers(""), (std::vector<long long>{0}));
    EXPECT_EQ(parameterNumbers("?62;;4"), (std::vector<long long>{62, 0, 4}));
    // Digits go on being added until the number passes 100000.
    EXPECT_EQ(parameterNumbers("99999999;7"), (std::vector<long long>{999999, 7}));
}

}  // namespace
}  // namespace meridiana
