#include "terminal/terminal_probe.hpp"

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

TEST(TerminalProbe, BelievesOnlyCellsFrom4x8To64x128) {
    struct Case {
        std::string_view reply;  // CSI 6 ; height ; width t
        int cellWidth, cellHeight;
    };
    const Case cases[] = {
        {"\x1b[6;8;4t", 4, 8},          // the smallest believed
        {"\x1b[6;128;64t", 64, 128},    // the largest
        {"\x1b[6;16;3t", 8, 16},        // too narrow
        {"\x1b[6;7;8t", 8, 16},         // too low
        {"\x1b[6;20;65t", 8, 16},       // too wide
        {"\x1b[6;129;10t", 8, 16},      // too high
        {"\x1b[6;999999;999999t", 8, 16},
        {"\x1b[6;0;0t", 8, 16},
        {"\x1b[6;20;10;5t", 8, 16},     // not the reply's form
    };
    for (const Case& c : cases) {
        const TerminalTraits traits = parseProbeReplies(c.reply);
        EXPECT_EQ(traits.cellWidth, c.cellWidth) << c.reply.substr(1);
        EXPECT_EQ(traits.cellHeight, c.cellHeight) << c.reply.substr(1);
    }
}

TEST(TerminalProbe, ReadsTheLargestSixel) {
    struct Case {
        std::string_view replies;  // CSI ? 2 ; status ; width ; height S among others
        int width, height;
    };
    const Case cases[] = {
        {"", 0, 0},
        // xterm's answers, the graphics before the device attributes.
        {"\x1b[?2;0;1000;800S\x1b[?63;1;2;4;6;9;15;16;22;28c", 1000, 800},
        {"\x1b[?63;4c\x1b[?2;0;1000;800S", 1000, 800},
        {"\x1b[?1;3;0S\x1b[?1;0;1024S", 0, 0},     // mlterm: no answer for item 2
        {"\x1b[?2;3;0S", 0, 0},                      // a failure
        {"\x1b[?2;0;0;800S", 0, 0},
        {"\x1b[?2;0;1000S", 0, 0},                   // not the reply's form
        {"\x1b[?2;0;99999999;99999999S", 2560, 1920},  // no more than the cap
    };
    for (const Case& c : cases) {
        const TerminalTraits traits = parseProbeReplies(c.replies);
        EXPECT_EQ(traits.sixelWidthLimit, c.width) << c.replies.substr(1);
        EXPECT_EQ(traits.sixelHeightLimit, c.height) << c.replies.substr(1);
    }
    // The graphics reply, which starts as the device attributes do, leaves
    // the protocol to them.
    EXPECT_EQ(parseProbeReplies("\x1b[?2;0;1000;800S\x1b[?62;22c").protocol, PixelProtocol::None);
    EXPECT_EQ(parseProbeReplies("\x1b[?2;0;1000;800S\x1b[?62;4c").protocol, PixelProtocol::Sixel);
}

TEST(TerminalProbe, KeepsTheRepliesTheDecoderHandsOver) {
    // No replies asked for: nothing awaited, and the cell of a pipe's window
    // (none) leaves the replies' own.
    TerminalProbe probe;
    EXPECT_FALSE(probe.awaitingAttributes());
    probe.reply("\x1b_Gi=31;OK\x1b\\");
    probe.reply("\x1b[6;20;10t");
    probe.reply("\x1b[?62;4c");
    probe.reply("\x1b[?2;0;1000;800S");  // kept apart from the attributes
    const TerminalTraits traits = probe.traits(-1);
    EXPECT_EQ(traits.protocol, PixelProtocol::Kitty);
    EXPECT_EQ(traits.cellWidth, 10);
    EXPECT_EQ(traits.cellHeight, 20);
    EXPECT_EQ(traits.sixelWidthLimit, 1000);
    EXPECT_EQ(traits.sixelHeightLimit, 800);
}

TEST(TerminalProbe, NoPixelsThroughMultiplexersOrOnTheLinuxConsole) {
    EXPECT_TRUE(pixelGraphicsConceivable("xterm-256color", nullptr));
    EXPECT_TRUE(pixelGraphicsConceivable("xterm-256color", ""));
    EXPECT_FALSE(pixelGraphicsConceivable("xterm-256color", "/tmp/tmux-0/default,1,0"));
    EXPECT_FALSE(pixelGraphicsConceivable("screen-256color", nullptr));
    EXPECT_FALSE(pixelGraphicsConceivable("tmux-256color", nullptr));
    EXPECT_FALSE(pixelGraphicsConceivable("linux", nullptr));
}

}  // namespace
}  // namespace meridiana
