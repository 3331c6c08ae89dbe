/*
 * Checks how parseProbeReplies turns a terminal's raw replies into a pixel protocol and cell size,
 * and how pixelGraphicsConceivable judges from two strings whether pixels are possible at all.
 */
#include "platform/terminal_probe.hpp"

#include <gtest/gtest.h>

namespace meridiana {
namespace {

TEST(TerminalProbe, ReadsTheReplies) {
    struct Case {
        const char* name;
        std::string_view replies;
        PixelProtocol protocol;
        int cellWidth, cellHeight;
    };
    // Without a size reply the cell is expected as 8 by 16. The reply 6;20;10t gives height before
    // width: 10 wide, 20 high. A refused kitty query still yields sixel when 4 is among the
    // attributes.
    const Case cases[] = {
        {"no reply at all", "", PixelProtocol::None, 8, 16},
        {"attributes without sixel", "\x1b[?62;22c", PixelProtocol::None, 8, 16},
        {"sixel (4 among the attributes)", "\x1b[?63;1;2;4;6;9;15;22c", PixelProtocol::Sixel, 8, 16},
        {"a 42 is no 4", "\x1b[?62;42c", PixelProtocol::None, 8, 16},
        {"kitty and its cell size", "\x1b_Gi=31;OK\x1b\\\x1b[6;20;10t\x1b[?62;c", PixelProtocol::Kitty, 10, 20},
        {"kitty refused", "\x1b_Gi=31;ENOTSUPPORTED:\x1b\\\x1b[?62;4c", PixelProtocol::Sixel, 8, 16},
    };
    for (const Case& c : cases) {
        const TerminalTraits traits = parseProbeReplies(c.replies);
        EXPECT_EQ(traits.protocol, c.protocol) << c.name;
        EXPECT_EQ(traits.cellWidth, c.cellWidth) << c.name;
        EXPECT_EQ(traits.cellHeight, c.cellHeight) << c.name;
    }
}

TEST(TerminalProbe, NoPixelsThroughMultiplexersOrOnTheLinuxConsole) {
    EXPECT_TRUE(pixelGraphicsConceivable("xterm-256color", nullptr));
    // An empty second string counts like a null one; a filled one rules pixels out even for
    // xterm-256color.
    EXPECT_TRUE(pixelGraphicsConceivable("xterm-256color", ""));
    EXPECT_FALSE(pixelGraphicsConceivable("xterm-256color", "/tmp/tmux-0/default,1,0"));
    EXPECT_FALSE(pixelGraphicsConceivable("screen-256color", nullptr));
    EXPECT_FALSE(pixelGraphicsConceivable("tmux-256color", nullptr));
    EXPECT_FALSE(pixelGraphicsConceivable("linux", nullptr));
}

}  // namespace
}  // namespace meridiana
