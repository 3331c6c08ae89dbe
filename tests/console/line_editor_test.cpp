/*
 * Plays prepared keystrokes into editLine and inputNumber and checks what comes back, what stands
 * on the screen, where the cursor ends and how often the host beeps. A ScriptedHost is loaded with
 * keys and handed to a Console, whose screen the editor writes on. The host records the screen at
 * the wait for each key, so shownTexts.at(n) is the screen after n keys. Keys go in before the
 * call, because a key source that runs dry ends the entry with a RunStop.
 */
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "console/error_stop.hpp"
#include "console/number_entry.hpp"
#include "support/editing_keys.hpp"
#include "support/screen_rows.hpp"
#include "support/scripted_host.hpp"

namespace meridiana {
namespace {

using namespace testing;  // the editor's keys by name

using testing::ScriptedHost;


using Step = ScriptStep;

struct Edited {
    std::string line;
    std::string row1;
    std::string shownRow1;  // as shown while waiting for the last key
    int cursorColumn;
    int beeps;
};

// The prompt "P>" then editLine on the keys given.
Edited edit(const std::vector<Step>& steps) {
    ScriptedHost host;
    host.play(steps);
    Console console(host);
    // The prompt fills columns 1 and 2, so the entry starts in column 3 and a cursor behind n
    // characters stands in column n + 3.
    console.screen().writeChars("P>");
    Edited out;
    out.line = editLine(console);
    out.row1 = rowText(console.screen(), 1);
    // With Enter as the last key, this is the screen just before Enter acted.
    out.shownRow1 = rowText(host.shownTexts.back(), 1);
    out.cursorColumn = console.screen().cursorColumn();
    out.beeps = host.beeps;
    return out;
}

// Enter leaves the cursor where it was, so the final column tells the editing position. For
// "12345", Left, Left, Backspace the cursor goes from column 8 to 6, Backspace takes the 3 in
// column 5, and the cursor ends there with "1245" left.
TEST(LineEditor, EditingKeys) {
    struct Case {
        std::vector<Step> keys;
        std::string line;
        std::string row;  // row 1 after Enter, trailing blanks left out
        int cursorColumn;  // where Enter leaves the cursor
    };
    // Tab stops count from the start of the entry, not of the row: after "1" a Tab writes seven
    // blanks, so x is the ninth character and the cursor ends in column 3 + 9 = 12. Word moves
    // pass over blanks and punctuation: in "ab,.cd  " the cursor goes back to the c in column 7.
    const Case cases[] = {
        {{"12345", enter}, "12345", "P>12345", 8},
        {{"12345", left, left, enter}, "12345", "P>12345", 6},
        {{"12345", left, left, backspace, enter}, "1245", "P>1245", 5},
        {{"12345", home, backspace, enter}, "2345", "P>2345", 3},  // at the start: the first character goes
        {{"12", backspace, backspace, backspace, enter}, "", "P>", 3},
        {{"12345", left, left, del, enter}, "1235", "P>1235", 6},
        {{"12345", del, enter}, "12345", "P>12345", 8},  // nothing at the end
        {{"123", home, left, "x", enter}, "x23", "P>x23", 4},  // never into the prompt
        {{"123", home, right, "x", enter}, "1x3", "P>1x3", 5},
        {{"12", right, enter}, "12 ", "P>12", 6},  // Right at the end types a blank
        {{"1234", home, "9", enter}, "9234", "P>9234", 4},
        {{"1234", home, end, "5", enter}, "12345", "P>12345", 8},
        {{"ab cd", wordLeft, "X", enter}, "ab Xd", "P>ab Xd", 7},
        {{"ab cd", wordLeft, wordLeft, "X", enter}, "Xb cd", "P>Xb cd", 4},
        {{"ab,.cd  ", wordLeft, "X", enter}, "ab,.Xd  ", "P>ab,.Xd", 8},
        {{"ab cd", home, wordRight, "X", enter}, "ab Xd", "P>ab Xd", 7},
        {{"ab cd", home, wordRight, wordRight, "X", enter}, "ab cdX", "P>ab cdX", 9},
        {{"12345", left, left, deleteToEnd, enter}, "123", "P>123", 6},
        {{"12345", esc, "7", enter}, "7", "P>7", 4},
        {{"1", tab, "x", enter}, "1       x", "P>1       x", 12},
        {{tab, "x", enter}, "        x", "P>        x", 12},
        {{"abc", home, ins, tab, enter}, "        abc", "P>        abc", 11},
        {{"125", left, ins, "34", enter}, "12345", "P>12345", 7},
        {{"125", left, ins, left, "x", enter}, "1x5", "P>1x5", 5},           // Left ends insert mode
        {{"1x3", left, ins, backspace, "2", enter}, "123", "P>123", 5},     // Backspace keeps it
        {{"1x3", left, left, ins, del, "2", enter}, "123", "P>123", 5},     // so does Del
        {{"13", left, ins, ctrl('J'), "x", enter}, "1x", "P>1x", 5},         // Ctrl+J ends it
        {{"13", left, ins, ins, "x", enter}, "1x", "P>1x", 5},               // Ins switches back
        {{"13", left, ins, ctrl('T'), "2", enter}, "123", "P>123", 5},       // Ctrl+T keeps it
        {{"13", left, ins, home, "2", enter}, "23", "P>23", 4},
        // The control characters that are no editing keys are stored.
        {{ctrl('A'), ctrl('Z'), enter}, "\x01\x1a", "P>\x01\x1a", 5},
        {{"\x7f\xe9", enter}, "\x7f\xe9", "P>\x7f\xe9", 5},
    };
    for (const auto& c : cases) {
        const Edited out = edit(c.keys);
        EXPECT_EQ(out.line, c.line) << c.line;
        EXPECT_EQ(out.row1, c.row) << c.line;
        EXPECT_EQ(out.shownRow1, c.row) << c.line;  // brought up to date at every change
        EXPECT_EQ(out.cursorColumn, c.cursorColumn) << c.line;
        // Keys with nothing to do are silent too: Del at the end, Left at the start, Backspace on
        // an empty line.
        EXPECT_EQ(out.beeps, 0) << c.line;
    }
}

TEST(LineEditor, ControlKeysActAsTheirKeys) {
    const std::pair<Key, Key> pairs[] = {
        {enter, ctrl('M')},      {backspace, ctrl('H')}, {tab, ctrl('I')},          {esc, ctrl('U')},
        {left, ctrl(']')}, {right, ctrl('\\')}, {home, ctrl('K')}, {end, ctrl('N')},
        {wordLeft, ctrl('B')},   {wordRight, ctrl('F')}, {deleteToEnd, ctrl('E')},  {ins, ctrl('R')},
    };
    for (const auto& [key, control] : pairs) {
        // The key comes twice with a letter after each, so a changed position or mode shows in
        // where the letters land. With Left the cursor goes from c to the blank, X makes "abXcd",
        // Left returns to the X and Y gives "abYcd", cursor in column 6.
        const auto run = [](Key k) { return edit({"ab cd", left, left, k, "X", k, "Y", enter}); };
        const Edited byKey = run(key);
        const Edited byControl = run(control);
        EXPECT_EQ(byKey.line, byControl.line) << int(control.code);
        EXPECT_EQ(byKey.row1, byControl.row1) << int(control.code);
        EXPECT_EQ(byKey.cursorColumn, byControl.cursorColumn) << int(control.code);
    }
}

TEST(LineEditor, KeysWithoutMeaning) {
    struct Case {
        Key key;
        int beeps;
    };
    // Function keys and Ctrl+J are passed over in silence; the other keys here beep once.
    const Case cases[] = {
        {Key::special(KeyKind::Function, 1), 0},  {Key::special(KeyKind::Function, 12), 0},
        {Key::special(KeyKind::Up), 1},           {Key::special(KeyKind::Down), 1},
        {Key::special(KeyKind::PageUp), 1},       {Key::special(KeyKind::PageDown), 1},
        {Key::special(KeyKind::CtrlHome), 1},     {Key::special(KeyKind::CtrlPageDown), 1},
        {Key::special(KeyKind::Alt, 'x'), 1},     {Key::special(KeyKind::OtherSpecial), 1},
        {ctrl('G'), 1},  {ctrl('L'), 1},  {ctrl('^'), 1},  {ctrl('_'), 1},
        {ctrl('@'), 1},  {ctrl('J'), 0},
    };
    for (const auto& c : cases) {
        // The key comes with the cursor on the 2, so x must overwrite it. A key that was stored,
        // moved the cursor or began insert mode would give another line than "1x".
        const Edited out = edit({"12", left, c.key, "x", enter});
        EXPECT_EQ(out.line, "1x") << int(c.key.kind) << "/" << int(c.key.code);
        EXPECT_EQ(out.beeps, c.beeps) << int(c.key.kind) << "/" << int(c.key.code);
    }
}

TEST(LineEditor, CursorShapeFollowsInsertMode) {
    ScriptedHost host;
    host.play({"1", ins, "2", ins, "3", enter});
    Console console(host);
    editLine(console);
    std::vector<CursorShape> shapes;
    for (const auto& shown : host.shownTexts) shapes.push_back(shown.cursorShape());
    using enum CursorShape;
    // The shape changes at the wait after Ins: the second key turns the third screen's cursor into
    // a block, and the fourth key brings the underline back on the fifth.
    EXPECT_EQ(shapes, (std::vector<CursorShape>{Underline, Underline, Block, Block, Underline, Underline}));
    for (auto wait : host.shownWaits) EXPECT_EQ(wait, WaitKind::Entry);
    EXPECT_EQ(console.screen().cursorShape(), CursorShape::Hidden);
}

TEST(LineEditor, CtrlTSwitchesTheKeyLabelLine) {
    ScriptedHost host;
    host.play({"12", ctrl('T'), "3", enter});
    Console console(host);
    EXPECT_EQ(editLine(console), "123");
    EXPECT_TRUE(console.screen().keyLabelsOn());
    EXPECT_EQ(rowText(console.screen(), 25).substr(0, 9), "1       2");
    EXPECT_EQ(host.shownTexts.at(3).cursorColumn(), 3);  // the cursor did not move
}

TEST(LineEditor, WrapsAtColumnEighty) {
    ScriptedHost host;
    // Screen 4 follows "abcd", with the cursor in row 2, column 3. Two Lefts bring it to column 1
    // on screen 6, the third to row 1, column 80 on screen 7.
    host.play({"abcd", left, left, left, enter});
    Console console(host);
    console.screen().writeChars(std::string(78, 'p'));
    EXPECT_EQ(editLine(console), "abcd");
    const TextScreen& screen = console.screen();
    EXPECT_EQ(rowText(screen, 1), std::string(78, 'p') + "ab");
    EXPECT_EQ(rowText(screen, 2), "cd");
    // After "ab" the cursor stands in column 1 of the next row, not in 81.
    EXPECT_EQ(host.shownTexts.at(2).cursorRow(), 2);
    EXPECT_EQ(host.shownTexts.at(2).cursorColumn(), 1);
    // Left from column 1 goes to column 80 of the row above.
    EXPECT_EQ(host.shownTexts.at(6).cursorRow(), 2);
    EXPECT_EQ(host.shownTexts.at(7).cursorRow(), 1);
    EXPECT_EQ(host.shownTexts.at(7).cursorColumn(), 80);
    EXPECT_EQ(screen.cursorRow(), 1);
    EXPECT_EQ(screen.cursorColumn(), 80);
}

TEST(LineEditor, PromptEndingInColumnEightyStartsTheEntryOnTheNextRow) {
    ScriptedHost host;
    host.play({"5", home, left, enter});
    Console console(host);
    // The 80th character leaves a wrap pending in column 81. The editor resolves it before fixing
    // the start of the entry, so Home and Left stop in row 2 and do not climb into the prompt.
    console.screen().writeChars(std::string(80, 'p'));
    EXPECT_EQ(editLine(console), "5");
    EXPECT_EQ(rowText(console.screen(), 2), "5");
    EXPECT_EQ(console.screen().cursorRow(), 2);
    EXPECT_EQ(console.screen().cursorColumn(), 1);
}

TEST(LineEditor, ScrollsWhenTheEntryPassesRowTwentyFour) {
    ScriptedHost host;
    // The 70 p leave room for ten x on row 24; going on scrolls the window by one and puts the
    // other ten on the new row 24. The start of the entry must move up with its text: kept as a
    // fixed screen position, it would send Home to row 24 and y would overwrite the wrong x.
    host.play({std::string(20, 'x'), home, "y", enter});
    Console console(host);
    TextScreen& screen = console.screen();
    screen.locate(1, 1);
    screen.writeChars("top");
    screen.locate(24, 1);
    screen.writeChars(std::string(70, 'p'));
    EXPECT_EQ(editLine(console), "y" + std::string(19, 'x'));
    EXPECT_EQ(rowText(screen, 23), std::string(70, 'p') + "y" + std::string(9, 'x'));
    EXPECT_EQ(rowText(screen, 24), std::string(10, 'x'));
    EXPECT_EQ(rowText(screen, 25), "");
    EXPECT_EQ(rowText(screen, 1), "");  // "top" scrolled away
    // Home found the start of the entry where the scroll had moved it.
    EXPECT_EQ(screen.cursorRow(), 23);
    EXPECT_EQ(screen.cursorColumn(), 72);
}

TEST(LineEditor, EntryEndingInColumnEightyShowsTheCursorInColumnOne) {
    ScriptedHost host;
    host.play({"12", enter});
    Console console(host);
    console.screen().locate(24, 1);
    // The p and "12" fill row 24 exactly. The editor does not leave the wrap pending: it scrolls
    // the prompt to row 23 and sets the cursor on the new row 24.
    console.screen().writeChars(std::string(78, 'p'));
    editLine(console);
    EXPECT_EQ(rowText(console.screen(), 23), std::string(78, 'p') + "12");
    EXPECT_EQ(console.screen().cursorRow(), 24);
    EXPECT_EQ(console.screen().cursorColumn(), 1);
}

TEST(LineEditor, EntryBegunOnTheKeyLabelRowIsEditedInTheWindow) {
    ScriptedHost host;
    host.play({"12", enter});
    Console console(host);
    // Row 25 can be reached because the key labels are off. The editor moves the start up to row
    // 24 before the first key and keeps column 70, so 69 blanks stand before the entry.
    console.screen().locate(25, 70);
    EXPECT_EQ(editLine(console), "12");
    EXPECT_EQ(host.shownTexts.at(0).cursorRow(), 24);
    EXPECT_EQ(rowText(console.screen(), 24), std::string(69, ' ') + "12");
    EXPECT_EQ(rowText(console.screen(), 25), "");
    EXPECT_EQ(console.screen().cursorRow(), 24);
}

TEST(LineEditor, TheLineHoldsAtMost255Characters) {
    for (bool insert : {false, true}) {
        ScriptedHost host;
        if (insert) host.press(ins);
        // End only moves, so it is silent. Right at the end would type a blank and is refused as
        // growth; the Tab is refused as a whole, not blank by blank.
        host.play({std::string(256, '7'), "8", tab, end, right, enter});
        Console console(host);
        const std::string line = editLine(console);
        EXPECT_EQ(line, std::string(255, '7'));
        EXPECT_EQ(host.beeps, 4);  // the 256th, the 8, the Tab once, Right at the end
    }
    // Overwriting inside a full line is no growth.
    ScriptedHost host;
    host.play({std::string(255, '7'), home, "8", enter});
    Console console(host);
    EXPECT_EQ(editLine(console), "8" + std::string(254, '7'));
    EXPECT_EQ(host.beeps, 0);
}

struct EntryRun {
    float value;
    std::vector<std::string> rows;  // rows 1 to 25
    int cursorRow;
    int cursorColumn;
};

// Copies all 25 rows, because a refusal writes messages and a new prompt below the first. The keys
// must end in an accepted entry, or the dry key source throws out of here.
EntryRun enterNumber(const std::vector<Step>& keys, bool stayOnLine) {
    ScriptedHost host;
    host.play(keys);
    Console console(host);
    EntryRun run;
    run.value = inputNumber(console, "P>", stayOnLine);
    for (int row = 1; row <= 25; ++row) run.rows.push_back(rowText(console.screen(), row));
    run.cursorRow = console.screen().cursorRow();
    run.cursorColumn = console.screen().cursorColumn();
    return run;
}

std::vector<std::string> firstRows(const EntryRun& run, std::size_t n) {
    return {run.rows.begin(), run.rows.begin() + n};
}

TEST(InputNumber, AcceptedEntry) {
    EntryRun run = enterNumber({"12345", enter}, true);
    EXPECT_EQ(run.value, 12345.0f);
    EXPECT_EQ(run.cursorRow, 1);
    EXPECT_EQ(run.cursorColumn, 8);
    // Enter inside the text: the cursor stays there, the value is the whole text's.
    run = enterNumber({"12345", left, left, enter}, true);
    EXPECT_EQ(run.value, 12345.0f);
    EXPECT_EQ(run.cursorColumn, 6);
    run = enterNumber({"12345", enter}, false);
    EXPECT_EQ(run.cursorRow, 2);
    EXPECT_EQ(run.cursorColumn, 1);
}

TEST(InputNumber, RefusalSequence) {
    struct Case {
        std::string typed;
        bool stayOnLine;
        std::vector<std::string> rows;
        int cursorRow;
    };
    // A refusal goes to a new line, writes a reason if it has one, then the restart line and the
    // prompt. Without stayOnLine, Enter has already ended the line, hence the blank row: after
    // "abc" the prompt returns in row 4 and the cursor ends in 5. With it the prompt returns in
    // row 3 and the cursor stays there. 1e39 exceeds the largest float, about 3.4E+38, so Overflow
    // comes first.
    const Case cases[] = {
        {"abc", false, {"P>abc", "", "Ricominciare da capo", "P>5", ""}, 5},
        {"abc", true, {"P>abc", "Ricominciare da capo", "P>5", "", ""}, 3},
        {"1e39", false, {"P>1e39", "", "Overflow", "Ricominciare da capo", "P>5"}, 6},
        {"45.5%", true, {"P>45.5%", "Mancata corrispondenza dei tipi", "Ricominciare da capo", "P>5", ""}, 4},
    };
    for (const auto& c : cases) {
        const EntryRun run = enterNumber({c.typed, enter, "5", enter}, c.stayOnLine);
        EXPECT_EQ(run.value, 5.0f) << c.typed;
        EXPECT_EQ(firstRows(run, 5), c.rows) << c.typed;
        EXPECT_EQ(run.cursorRow, c.cursorRow) << c.typed;
    }
}

TEST(InputNumber, ManyRefusalsScrollTheWindow) {
    std::vector<Step> keys;
    for (int i = 0; i < 10; ++i) keys.insert(keys.end(), {std::string("abc"), enter});
    keys.insert(keys.end(), {std::string("5"), enter});
    const EntryRun run = enterNumber(keys, false);
    EXPECT_EQ(run.value, 5.0f);
    // Eleven entries of three rows each: the last prompt stands on row 23.
    const std::vector<std::string> bottom(run.rows.begin() + 19, run.rows.end());
    EXPECT_EQ(bottom, (std::vector<std::string>{"P>abc", "", "Ricominciare da capo", "P>5", "", ""}));
    // Without scrolling, the eleventh prompt would be on row 31 and the cursor on 32. The window
    // ends at row 24, so the text has gone up 8 rows and row 1 shows the former row 9, the end of
    // the third refusal.
    EXPECT_EQ(run.rows[0], "Ricominciare da capo");
    EXPECT_EQ(run.cursorRow, 24);
    EXPECT_EQ(run.cursorColumn, 1);
}

TEST(InputNumber, BreakEndsTheRun) {
    // The "99" is queued behind the break and must be dropped unread; the empty list holds no
    // break key and must end the same way.
    const std::vector<Step> endings[] = {
        {ctrl('C'), "99"},
        {Key::special(KeyKind::Break), "99"},
        {},  // the key source runs dry
    };
    for (const auto& ending : endings) {
        // Home and Ins leave the cursor on the 1 in insert mode when the break comes, so a report
        // written from there would not land behind the text.
        std::vector<Step> keys{std::string("12"), home, ins};
        keys.insert(keys.end(), ending.begin(), ending.end());
        ScriptedHost host;
        host.play(keys);
        Console console(host);
        try {
            inputNumber(console, "P>", false);
            // A normal return must fail here, because the exit status is checked only in the
            // catch.
            ADD_FAILURE() << "no stop";
        } catch (const RunStop& stop) {
            EXPECT_EQ(stop.exitStatus, breakExitStatus);
        }
        // The editing cursor went to the end of the text before the report.
        EXPECT_EQ(rowText(console.screen(), 1), "P>12*Interruzione*");
        // Each 9 counts as one discarded key; the dry source has nothing left to discard.
        EXPECT_EQ(host.discarded, ending.size() > 1 ? 2u : 0u);
    }
}

}  // namespace
}  // namespace meridiana
