// The real program on a pseudo-terminal that answers the probe late, with
// absurd numbers, or never: the answers never reach an entry as keys, the
// picture takes what they say within sane bounds, and the run goes on. Each
// reply is written after what the program shows asks for it (a handshake),
// never after a pause.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <unistd.h>

#include "support/pty_run.hpp"

namespace {

using meridiana::testing::PtyOptions;
using meridiana::testing::PtyRun;

const std::string kittyYes = "\x1b_Gi=31;OK\x1b\\";
const std::string noSixel = "\x1b[?62;22c";
const std::string sixel = "\x1b[?62;4;22c";
const std::string braille = "\xE2\xA3\x80";  // U+28C0, in every dial's frame

// No TMUX and an xterm: a terminal worth asking about pixels, which answers
// only what a test types.
PtyOptions answeredByTheTest(unsigned short xPixels, unsigned short yPixels) {
    PtyOptions options;
    options.environment = {"TERM=xterm-256color"};
    options.attributesReply.clear();
    options.xPixels = xPixels;
    options.yPixels = yPixels;
    return options;
}

// The program in an 80x25 terminal whose window size reports the pixels given.
class AnsweringTerminal {
public:
    AnsweringTerminal(unsigned short xPixels, unsigned short yPixels) : run_(answeredByTheTest(xPixels, yPixels)) {}

    // Reads until the program has written text; false if it never does.
    bool shows(std::string_view text) { return run_.readUntil(text) != std::string::npos; }
    void type(std::string_view bytes) const {
        ASSERT_EQ(::write(run_.master(), bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    }
    const std::string& output() const { return run_.output(); }
    int exitStatus() { return run_.exitStatus(); }

    // The five answers, up to the plot question.
    bool toThePlotQuestion() {
        type("45\r12\r90\r10\r1\r");
        return shows("II calcolatore e dotato di scheda grafica (s/n)");
    }
    // The plot asked for, and the header of its kitty picture of the given
    // size in pixels written.
    bool showsKittyPicture(int width, int height) {
        if (!toThePlotQuestion()) return false;
        type("s");
        return shows("\x1b_Ga=T,f=24,o=z,s=" + std::to_string(width) + ",v=" + std::to_string(height) + ",");
    }
    // From the dial through the two screens after it to the end.
    int throughTheEnd() {
        type("x");
        if (!shows("continuare")) return -1;
        type("x");
        if (!shows("fine *")) return -1;
        type("x");
        return exitStatus();
    }

private:
    PtyRun run_;
};

TEST(TerminalReplies, LateAnswersNeverReachTheEntry) {
    AnsweringTerminal terminal(0, 0);  // no pixels in the window size
    ASSERT_TRUE(terminal.shows("LATITUDINE (x) ="));
    // The answers arrive while the first entry waits for its keys: kitty,
    // cells of 10x20 pixels, the device attributes.
    terminal.type(kittyYes + "\x1b[6;20;10t" + noSixel);
    // 800x500 pixels of cells: the height limits, 500 * 4/3 = 666 across.
    ASSERT_TRUE(terminal.showsKittyPicture(666, 500));
    EXPECT_EQ(terminal.output().find("Ricominciare da capo"), std::string::npos);
    EXPECT_EQ(terminal.output().find("OK45"), std::string::npos);
    EXPECT_EQ(terminal.throughTheEnd(), 0);
}

TEST(TerminalReplies, AbsurdCellSizesFallBackTo8x16) {
    // 65535 pixels over 80 columns, and a reply of 999999-pixel cells.
    AnsweringTerminal terminal(65535, 65535);
    ASSERT_TRUE(terminal.shows("\x1b[c"));
    terminal.type(kittyYes + "\x1b[6;999999;999999t" + noSixel);
    ASSERT_TRUE(terminal.shows("LATITUDINE (x) ="));
    // 640x400 pixels of 8x16 cells: 533x400.
    ASSERT_TRUE(terminal.showsKittyPicture(533, 400));
    EXPECT_EQ(terminal.throughTheEnd(), 0);
}

TEST(TerminalReplies, AttributesAwaitedWhenThePictureIsFirstShown) {
    // Nothing answered at the start; the device attributes come right after
    // the key that asks for the picture, with a key typed ahead behind them.
    AnsweringTerminal terminal(640, 400);
    ASSERT_TRUE(terminal.shows("LATITUDINE (x) ="));
    ASSERT_TRUE(terminal.toThePlotQuestion());
    terminal.type("s" + sixel + "x");
    ASSERT_TRUE(terminal.shows("\x1bP"));  // the sixel string
    ASSERT_TRUE(terminal.shows("continuare"));
    terminal.type("x");
    ASSERT_TRUE(terminal.shows("fine *"));
    terminal.type("x");
    EXPECT_EQ(terminal.exitStatus(), 0);
}

TEST(TerminalReplies, TheSixelStaysWithinTheLargestTheTerminalShows) {
    // Cells of 10x20 pixels: 800x480 above the last row, 640x480 at 4:3,
    // unless the terminal says it shows less (xterm drops a larger sixel
    // whole). mlterm answers the question with a failure of another item.
    const struct {
        std::string limitReply, raster;
    } cases[] = {
        {"", "640;480"},
        {"\x1b[?2;0;400;300S", "400;300"},
        {"\x1b[?2;0;1000;200S", "266;200"},  // the height limits
        {"\x1b[?2;0;1000;1000S", "640;480"},  // more than the window
        {"\x1b[?1;3;0S", "640;480"},
    };
    for (const auto& c : cases) {
        AnsweringTerminal terminal(800, 500);
        // XTSMGRAPHICS, sixel geometry, Pa 4: the most the terminal ever
        // takes; Pa 1 would read xterm's current limit, which is no larger
        // than the window at start and stale once it grows.
        ASSERT_TRUE(terminal.shows("\x1b[?2;4;0S"));
        ASSERT_TRUE(terminal.shows("LATITUDINE (x) ="));
        terminal.type("\x1b[6;20;10t" + c.limitReply + sixel);
        ASSERT_TRUE(terminal.toThePlotQuestion()) << c.raster;
        terminal.type("s");
        EXPECT_TRUE(terminal.shows("\x1bPq\"1;1;" + c.raster + "#")) << c.raster;
        EXPECT_EQ(terminal.output().find("Ricominciare da capo"), std::string::npos) << c.raster;
        EXPECT_EQ(terminal.throughTheEnd(), 0) << c.raster;
    }
}

TEST(TerminalReplies, NoAnswerAtAllGivesTheBrailleDial) {
    AnsweringTerminal terminal(640, 400);
    ASSERT_TRUE(terminal.shows("LATITUDINE (x) ="));
    ASSERT_TRUE(terminal.toThePlotQuestion());
    terminal.type("s");
    ASSERT_TRUE(terminal.shows(braille));
    EXPECT_EQ(terminal.throughTheEnd(), 0);
}

}  // namespace
