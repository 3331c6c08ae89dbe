/*
 * Drives a TextScreen directly, without console or keys: a test places the cursor, makes a few
 * calls and compares the cursor and the row texts. Rows and columns count from 1. Rows 1 to 24 are
 * the window that scrolls; row 25 stays out of it and holds the key labels while they are on.
 * Column 81 is a state, not a place: column 80 has been written and the wrap waits for the next
 * character.
 */
#include "console/text_screen.hpp"

#include <gtest/gtest.h>

#include <string>

#include "core/fault.hpp"
#include "support/fault_of.hpp"
#include "support/screen_rows.hpp"

namespace meridiana {
namespace {

using testing::faultOf;
using testing::rowText;

// The cursor at (row, column); column 81 is reached by writing up to column 80.
TextScreen screenAt(int row, int column) {
    TextScreen screen;
    // locate refuses column 81, so the cursor goes to 80 and writing '#' takes it on. The '#' also
    // marks that cell for later checks.
    screen.locate(row, std::min(column, 80));
    if (column == 81) screen.writeChar('#');
    return screen;
}

struct Cursor {
    int row;
    int column;
    friend bool operator==(const Cursor&, const Cursor&) = default;
};
Cursor cursorOf(const TextScreen& s) { return {s.cursorRow(), s.cursorColumn()}; }
// GoogleTest finds PrintTo through the namespace of its argument, so it must stay beside Cursor;
// failures then read (3,81) instead of raw bytes.
void PrintTo(const Cursor& c, std::ostream* os) { *os << "(" << c.row << "," << c.column << ")"; }

TEST(TextScreen, StartsBlankWithTheCursorHome) {
    TextScreen screen;
    for (const auto& row : screen.cells())
        for (auto cell : row) ASSERT_EQ(cell, ' ');
    EXPECT_EQ(cursorOf(screen), (Cursor{1, 1}));
    EXPECT_FALSE(screen.keyLabelsOn());
}

TEST(TextScreen, ColumnEightyLeavesTheWrapPending) {
    TextScreen screen = screenAt(3, 80);
    screen.writeChar('a');
    EXPECT_EQ(cursorOf(screen), (Cursor{3, 81}));
    screen.writeChar('b');  // the next character, not the write in column 80, wraps
    EXPECT_EQ(screen.cell(3, 80), 'a');
    EXPECT_EQ(screen.cell(4, 1), 'b');
    EXPECT_EQ(cursorOf(screen), (Cursor{4, 2}));
}

TEST(TextScreen, EightyCharactersEndedTakeOneRow) {
    TextScreen screen;
    // The 80th x leaves the wrap pending, so the line end goes from row 1 to row 2. Had the x
    // already wrapped, the line end would stop in row 3 with a blank row between.
    screen.printText(std::string(80, 'x'), false);
    EXPECT_EQ(rowText(screen, 1), std::string(80, 'x'));
    EXPECT_EQ(rowText(screen, 2), "");
    EXPECT_EQ(cursorOf(screen), (Cursor{2, 1}));
}

TEST(TextScreen, FitRule) {
    struct Case {
        int column;
        int length;
        Cursor first;  // where the item's first character lands
        Cursor after;
    };
    // An item of n characters from column c ends in c + n - 1: from 11, 70 characters end in 80
    // and stay, 71 would end in 81 and move. From column 40, 100 characters start in row 2, fill
    // it and leave 20 for row 3, so the cursor ends in column 21.
    const Case cases[] = {
        {1, 80, {1, 1}, {1, 81}},
        {11, 70, {1, 11}, {1, 81}},   // ends exactly in column 80: stays
        {11, 71, {2, 1}, {2, 72}},    // one more: the next row
        {1, 85, {1, 1}, {2, 6}},      // too long even from column 1: wraps by characters
        {40, 100, {2, 1}, {3, 21}},
        {81, 0, {1, 81}, {1, 81}},    // an empty text always fits
        {81, 1, {2, 1}, {2, 2}},
    };
    for (const auto& c : cases) {
        TextScreen screen = screenAt(1, c.column);
        screen.printText(std::string(c.length, 'y'), true);
        EXPECT_EQ(cursorOf(screen), c.after) << c.column << "+" << c.length;
        if (c.length > 0) {
            EXPECT_EQ(screen.cell(c.first.row, c.first.column), 'y') << c.column << "+" << c.length;
        }
        // A moved item must leave the end of row 1 alone. The check is for no 'y' instead of a
        // blank, because a start in column 81 has put '#' there.
        if (c.first.row == 2) {
            EXPECT_NE(screen.cell(1, 80), 'y');
        }
    }
}

TEST(TextScreen, PrintTextEndsTheLineUnlessStaying) {
    TextScreen screen = screenAt(5, 10);
    screen.printText("", true);
    EXPECT_EQ(cursorOf(screen), (Cursor{5, 10}));
    screen.printText("", false);
    EXPECT_EQ(cursorOf(screen), (Cursor{6, 1}));
    screen.printText("abc", false);
    EXPECT_EQ(rowText(screen, 6), "abc");
    EXPECT_EQ(cursorOf(screen), (Cursor{7, 1}));
}

TEST(TextScreen, Spaces) {
    // Row 1 full of x first; each case says what is left of it, counted by hand.
    const std::string x80(80, 'x');
    struct Case {
        int startColumn;
        int n;
        Cursor after;
        std::string row1;
    };
    // Positive counts are taken modulo 80. Blanks run on by characters and do not follow
    // printText's fit rule: ten from column 75 split over two rows, where a text of ten would move
    // as a whole.
    const Case cases[] = {
        {1, -3, {1, 1}, x80},                                  // none for a negative count
        {1, 0, {1, 1}, x80},
        {1, 85, {1, 6}, "     " + x80.substr(5)},             // 85 counts as 5
        {1, 80, {1, 1}, x80},                                  // 80 counts as none
        {1, 79, {1, 80}, std::string(79, ' ') + "x"},
        {1, 160, {1, 1}, x80},
        {75, 10, {2, 5}, x80.substr(0, 74)},                   // 6 on row 1, 4 on row 2
        {71, 10, {1, 81}, x80.substr(0, 70)},                  // the last one in column 80
    };
    for (const auto& c : cases) {
        TextScreen screen;
        screen.writeChars(x80);
        // Drops the wrap left pending by the 80 x, so the blanks start in row 1.
        screen.locate(1, c.startColumn);
        screen.spaces(c.n);
        EXPECT_EQ(cursorOf(screen), c.after) << c.startColumn << " spaces " << c.n;
        EXPECT_EQ(rowText(screen, 1), c.row1) << c.startColumn << " spaces " << c.n;
    }
}

TEST(TextScreen, TabTo) {
    struct Case {
        int startColumn;  // 81: pending wrap
        int n;
        Cursor after;
    };
    // Targets above 80 wrap round, so 81 and 161 mean column 1, as do 0 and negative ones. A
    // target left of the cursor is reached in the next row: from column 20 in row 2, 7 is in row
    // 3. From the pending column 81 even column 80 lies behind.
    const Case cases[] = {
        {5, 5, {2, 5}},    // already there: nothing written
        {1, 0, {2, 1}},    {1, 1, {2, 1}},    {7, 1, {3, 1}},   {7, 0, {3, 1}},
        {7, 81, {3, 1}},   {7, 20, {2, 20}},  {20, 7, {3, 7}},  {81, 80, {3, 80}},
        {81, 81, {3, 1}},  {1, 161, {2, 1}},  {1, -4, {2, 1}},  {3, 80, {2, 80}},
    };
    for (const auto& c : cases) {
        TextScreen screen = screenAt(2, c.startColumn);
        screen.tabTo(c.n);
        EXPECT_EQ(cursorOf(screen), c.after) << c.startColumn << " tab " << c.n;
    }
    // The blanks are written, over what was there.
    TextScreen screen;
    screen.writeChars(std::string(30, 'x'));
    screen.locate(1, 4);
    // Six blanks go into columns 4 to 9; column 10 keeps its x.
    screen.tabTo(10);
    EXPECT_EQ(rowText(screen, 1), "xxx      " + std::string(21, 'x'));
}

TEST(TextScreen, NewLineScrollsTheWindowOnly) {
    // A line end on row 25 leads back into the window, with the same scroll and cursor as from row
    // 24.
    for (int fromRow : {24, 25}) {
        TextScreen screen;
        for (int row = 1; row <= 24; ++row) {
            screen.locate(row, 1);
            // Rows 1 to 24 get the letters A to X, so a scroll by one shows B in row 1 and X in
            // row 23.
            screen.writeChars(std::string(1, static_cast<char>('A' + row - 1)));
        }
        screen.locate(fromRow, 1);
        screen.newLine();
        EXPECT_EQ(cursorOf(screen), (Cursor{24, 1})) << fromRow;
        EXPECT_EQ(rowText(screen, 1), "B");
        EXPECT_EQ(rowText(screen, 23), "X");
        EXPECT_EQ(rowText(screen, 24), "");
        EXPECT_EQ(rowText(screen, 25), "");
    }
}

TEST(TextScreen, FullBottomRowEndedScrollsOnce) {
    TextScreen screen;
    screen.locate(24, 1);
    // The pending wrap keeps column 80 from scrolling by itself; a second scroll would put the z
    // in row 22.
    screen.printText(std::string(80, 'z'), false);
    EXPECT_EQ(rowText(screen, 23), std::string(80, 'z'));
    EXPECT_EQ(rowText(screen, 24), "");
    EXPECT_EQ(cursorOf(screen), (Cursor{24, 1}));
}

TEST(TextScreen, Locate) {
    struct Case {
        int row;
        int column;
        bool labels;
        bool valid;
    };
    // Row 25 is a valid target only while the key labels are off; row 24 stays valid with them on.
    const Case cases[] = {
        {1, 1, false, true},   {24, 80, false, true}, {25, 1, false, true},  {25, 1, true, false},
        {24, 1, true, true},   {0, 1, false, false},  {26, 1, false, false}, {1, 0, false, false},
        {1, 81, false, false}, {-1, -1, false, false},
    };
    for (const auto& c : cases) {
        TextScreen screen;
        if (c.labels) screen.toggleKeyLabels();
        // Starts away from (1,1), so the case that goes there has to move the cursor.
        screen.locate(2, 2);
        if (c.valid) {
            screen.locate(c.row, c.column);
            EXPECT_EQ(cursorOf(screen), (Cursor{c.row, c.column}));
        } else {
            EXPECT_EQ(faultOf([&] { screen.locate(c.row, c.column); }), illegalFunctionCall)
                << c.row << "," << c.column;
        }
    }
}

TEST(TextScreen, KeyLabelLine) {
    // Label k starts in column 8 * (k - 1) + 1, so the 10 stands in columns 73 and 74.
    const std::string labels =
        "1       2       3       4       5       6       7       8       9       10";
    TextScreen screen;
    screen.locate(7, 9);
    screen.toggleKeyLabels();
    EXPECT_TRUE(screen.keyLabelsOn());
    EXPECT_EQ(rowText(screen, 25), labels);
    EXPECT_EQ(screen.cell(25, 73), '1');
    EXPECT_EQ(screen.cell(25, 74), '0');
    EXPECT_EQ(cursorOf(screen), (Cursor{7, 9}));  // drawing the line does not move the cursor

    screen.writeChars("abc");
    screen.clearScreen();
    EXPECT_EQ(rowText(screen, 7), "");
    EXPECT_EQ(rowText(screen, 25), labels);
    EXPECT_EQ(cursorOf(screen), (Cursor{1, 1}));

    screen.toggleKeyLabels();
    EXPECT_FALSE(screen.keyLabelsOn());
    EXPECT_EQ(rowText(screen, 25), "");
}

TEST(TextScreen, HideKeyLabels) {
    TextScreen screen;
    // With the labels off, row 25 takes ordinary text. A hide that blanked the row without looking
    // at the state would erase it.
    screen.locate(25, 3);
    screen.writeChars("kept");
    screen.hideKeyLabels();  // already off: nothing happens
    EXPECT_EQ(rowText(screen, 25), "  kept");
    screen.toggleKeyLabels();
    screen.hideKeyLabels();
    EXPECT_FALSE(screen.keyLabelsOn());
    EXPECT_EQ(rowText(screen, 25), "");
}

TEST(TextScreen, ClearScreenKeepsRowTwentyFiveBlankWhileLabelsAreOff) {
    TextScreen screen;
    screen.locate(25, 1);
    screen.writeChars("x");
    screen.locate(12, 40);
    screen.writeChars("y");
    screen.clearScreen();
    for (int row = 1; row <= 25; ++row) EXPECT_EQ(rowText(screen, row), "") << row;
    EXPECT_EQ(cursorOf(screen), (Cursor{1, 1}));
}

TEST(TextScreen, CursorBackAndSettleWrap) {
    struct Case {
        int row;
        int column;
        Cursor back;
    };
    // Going back crosses to column 80 of the row above, stops in the top left corner, and from a
    // pending wrap lands on the cell just written.
    const Case cases[] = {{1, 5, {1, 4}}, {3, 1, {2, 80}}, {1, 1, {1, 1}}, {2, 81, {2, 80}}};
    for (const auto& c : cases) {
        TextScreen screen = screenAt(c.row, c.column);
        screen.cursorBack();
        EXPECT_EQ(cursorOf(screen), c.back) << c.row << "," << c.column;
    }

    TextScreen screen = screenAt(5, 10);
    screen.settleWrap();
    EXPECT_EQ(cursorOf(screen), (Cursor{5, 10}));
    // Row 24 has no window row below it, so settling the wrap scrolls: the cursor stays in row 24
    // and the '#' goes up to row 23.
    screen = screenAt(24, 81);
    screen.settleWrap();
    EXPECT_EQ(cursorOf(screen), (Cursor{24, 1}));
    EXPECT_EQ(screen.cell(23, 80), '#');  // the window scrolled
}

}  // namespace
}  // namespace meridiana
