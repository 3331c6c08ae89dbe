/*
 * Checks that the console turns key presses into strings, keeps the text cursor's place across a
 * wait, and sends its reports to whichever screen is shown, graphics or text. A scripted host
 * supplies the keys and records the texts and pictures of each wait. The tests compare those
 * records, and the console's own screen, with what a user should see.
 */
#include "console/console.hpp"

#include <gtest/gtest.h>

#include <string>

#include "support/scripted_host.hpp"

namespace meridiana {
namespace {

using testing::ScriptedHost;

TEST(Console, ReadKey) {
    struct Case {
        Key key;
        std::string expected;
    };
    // A character gives its one code byte, the other kinds a single zero byte. The length is
    // spelled out because a plain "\0" literal would make an empty string.
    const Case cases[] = {
        {Key::character('n'), "n"},
        {Key::character('N'), "N"},
        {keys::ctrl('C'), "\x03"},  // Ctrl+C is an ordinary key here
        {Key::character(0xE9), "\xE9"},
        {Key::special(KeyKind::Left), std::string(1, '\0')},
        {Key::special(KeyKind::Function, 1), std::string(1, '\0')},
        {Key::special(KeyKind::Alt, 'x'), std::string(1, '\0')},
        {Key::special(KeyKind::Break), std::string(1, '\0')},
        {Key::special(KeyKind::EndOfInput), std::string(1, '\0')},
    };
    for (const auto& c : cases) {
        ScriptedHost host;
        host.press(c.key);
        Console console(host);
        // Block must give way to Hidden during the wait, while row 4, column 7 must survive it.
        console.screen().setCursorShape(CursorShape::Block);
        console.screen().locate(4, 7);
        EXPECT_EQ(console.readKey(), c.expected);
        // Stops here if no wait was recorded, since the next lines index element 0.
        ASSERT_EQ(host.shownWaits.size(), 1u);
        EXPECT_EQ(host.shownWaits[0], WaitKind::Key);
        EXPECT_EQ(host.shownTexts[0].cursorShape(), CursorShape::Hidden);
        EXPECT_EQ(console.screen().cursorRow(), 4);
        EXPECT_EQ(console.screen().cursorColumn(), 7);
    }
}

TEST(Console, ReadKeyTakesTypedAheadKeysInOrder) {
    ScriptedHost host;
    host.type("sn");
    Console console(host);
    EXPECT_EQ(console.readKey(), "s");
    EXPECT_EQ(console.readKey(), "n");
    // A discard between the two reads would have lost the "n".
    EXPECT_EQ(host.discarded, 0u);
}

class FakeSurface final : public GraphicsSurface {
public:
    const PixelGrid& pixels() const override { return grid; }
    void writeChar(std::uint8_t ch) override { written += static_cast<char>(ch); }
    void lineBreak() override { written += '\n'; }
    PixelGrid grid{};
    std::string written;
};

TEST(Console, ReportsGoToTheScreenShown) {
    ScriptedHost host;
    Console console(host);
    FakeSurface surface;
    // One nonzero pixel in a zeroed grid identifies this picture in the host's record.
    surface.grid[5] = 2;
    console.screen().writeChars("text");

    console.showGraphics(&surface);
    EXPECT_TRUE(console.graphicsShown());
    console.reportChar('A');
    console.reportLineBreak();
    // First wait, so its picture is at index 0; the wait after leaving graphics is at index 1 and
    // has none.
    console.waitKey(WaitKind::Key);
    EXPECT_EQ(surface.written, "A\n");
    ASSERT_TRUE(host.shownPictures.at(0).has_value());
    EXPECT_EQ(host.shownPictures[0]->at(5), 2);

    console.showGraphics(nullptr);
    EXPECT_FALSE(console.graphicsShown());
    // Back on the text screen, which returns cleared.
    EXPECT_EQ(console.screen().cell(1, 1), ' ');
    EXPECT_EQ(console.screen().cursorRow(), 1);
    EXPECT_EQ(console.screen().cursorColumn(), 1);
    console.reportChar('B');
    console.reportLineBreak();
    console.reportChar('C');
    EXPECT_EQ(console.screen().cell(1, 1), 'B');
    EXPECT_EQ(console.screen().cell(2, 1), 'C');
    console.waitKey(WaitKind::Key);
    EXPECT_FALSE(host.shownPictures.at(1).has_value());
    // Unchanged, so B and C went to the text screen alone.
    EXPECT_EQ(surface.written, "A\n");
}

TEST(Console, LeavingGraphicsKeepsTheKeyLabelSetting) {
    ScriptedHost host;
    Console console(host);
    console.screen().toggleKeyLabels();
    FakeSurface surface;
    console.showGraphics(&surface);
    console.showGraphics(nullptr);
    EXPECT_TRUE(console.screen().keyLabelsOn());
    // The clearing on return must still leave the labels in row 25.
    EXPECT_EQ(console.screen().cell(25, 1), '1');
}

}  // namespace
}  // namespace meridiana
