// The line editor against a plain model of what the user should see: for any
// stream of keys, at every wait the screen shows the prompt and the text run
// on from the entry's start, blanks where a longer former text stood, the
// rest of the screen as it was (moved up by the scrolls the entry needed), and
// the cursor on the editing position.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <cstdint>
#include <random>
#include <string>
#include <utility>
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

constexpr int width = TextScreen::columns;
constexpr int window = TextScreen::windowRows;

const Key up = Key::special(KeyKind::Up);
const Key f1 = Key::special(KeyKind::Function, 1);

bool wordChar(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

// The editing rules, written out once more from the key table.
struct Model {
    std::string text;
    std::size_t index = 0;
    bool insert = false;
    bool labels = false;
    int beeps = 0;
    std::size_t longest = 0;  // the longest the text has been: what the screen has seen
    std::size_t reach = 0;    // the farthest text position the screen has been taken to

    bool type(char c) {
        if (insert || index == text.size()) {
            if (text.size() == lineLimit) {
                ++beeps;
                return false;
            }
            text.insert(index, 1, c);
        } else {
            text[index] = c;
        }
        ++index;
        return true;
    }

    void press(Key key) {
        const bool character = key.kind == KeyKind::Character;
        const std::uint8_t c = key.code;
        const auto is = [&](Key k) { return key == k; };
        if (is(left) || is(ctrl(']'))) {
            insert = false;
            if (index > 0) --index;
        } else if (is(right) || is(ctrl('\\'))) {
            insert = false;
            if (index < text.size()) ++index; else type(' ');
        } else if (is(home) || is(ctrl('K'))) {
            insert = false;
            index = 0;
        } else if (is(end) || is(ctrl('N'))) {
            insert = false;
            index = text.size();
        } else if (is(wordLeft) || is(ctrl('B'))) {
            insert = false;
            while (index > 0 && !wordChar(text[index - 1])) --index;
            while (index > 0 && wordChar(text[index - 1])) --index;
        } else if (is(wordRight) || is(ctrl('F'))) {
            insert = false;
            while (index < text.size() && wordChar(text[index])) ++index;
            while (index < text.size() && !wordChar(text[index])) ++index;
        } else if (is(deleteToEnd) || is(ctrl('E'))) {
            insert = false;
            text.resize(index);
        } else if (is(esc) || is(ctrl('U'))) {
            insert = false;
            text.clear();
            index = 0;
        } else if (is(ctrl('J'))) {
            insert = false;
        } else if (is(backspace)) {
            if (!text.empty()) {
                if (index > 0) --index;
                text.erase(index, 1);
            }
        } else if (is(del)) {
            if (index < text.size()) text.erase(index, 1);
        } else if (is(tab)) {
            // One bell for the key, however many of its blanks found no room.
            for (std::size_t n = 8 - index % 8; n > 0 && type(' '); --n) {}
        } else if (is(ins) || is(ctrl('R'))) {
            insert = !insert;
        } else if (is(ctrl('T'))) {
            labels = !labels;
        } else if (key.kind == KeyKind::Function) {
        } else if (character && (c >= 32 || c == 1 || c == 4 || c == 15 || c == 16 || c == 17 || c == 19 ||
                                 (c >= 22 && c <= 26))) {
            type(static_cast<char>(c));
        } else {
            ++beeps;  // Up and the other keys without a meaning
        }
        longest = std::max(longest, text.size());
        reach = std::max({reach, index, text.empty() ? std::size_t{0} : text.size() - 1});
    }
};

// A screen filled with a letter per row, the prompt written at (row, column).
struct Placement {
    int row;
    int column;
    std::string prompt;
};

std::uint8_t background(int row) { return static_cast<std::uint8_t>('a' + (row - 1) % 26); }

void fill(TextScreen& screen) {
    for (int row = 1; row <= window; ++row) {
        screen.locate(row, 1);
        for (int column = 1; column <= width; ++column) screen.writeChar(background(row));
    }
}

// What the screen must show for the model, prompt and entry laid out as one
// run of cells from the prompt's first cell.
struct Expected {
    std::array<std::array<std::uint8_t, width>, TextScreen::rows> cells{};
    int cursorRow = 0;
    int cursorColumn = 0;
};

Expected expectedScreen(const Placement& s, const Model& m) {
    const long long first = (s.column - 1);  // cell offset of the prompt's first character in its row
    const auto rowOf = [&](long long position) { return s.row + static_cast<int>((first + position) / width); };
    const long long entryStart = static_cast<long long>(s.prompt.size());
    const int scrolls = std::max(0, rowOf(entryStart + static_cast<long long>(m.reach)) - window);
    Expected e;
    for (int row = 1; row <= window; ++row) {
        const int from = row + scrolls;
        for (int column = 1; column <= width; ++column) {
            std::uint8_t ch = from <= window ? background(from) : ' ';
            const long long position = static_cast<long long>(from - s.row) * width + (column - 1) - first;
            if (position >= 0 && position < entryStart) {
                ch = static_cast<std::uint8_t>(s.prompt[position]);
            } else if (position >= entryStart) {
                const long long i = position - entryStart;
                if (i < static_cast<long long>(m.text.size())) {
                    ch = static_cast<std::uint8_t>(m.text[i]);
                } else if (i < static_cast<long long>(m.longest)) {
                    ch = ' ';
                }
            }
            e.cells[row - 1][column - 1] = ch;
        }
    }
    e.cells[TextScreen::rows - 1].fill(' ');
    if (m.labels) {
        for (int k = 1; k <= 9; ++k) e.cells[TextScreen::rows - 1][(k - 1) * 8] = static_cast<std::uint8_t>('0' + k);
        e.cells[TextScreen::rows - 1][72] = '1';
        e.cells[TextScreen::rows - 1][73] = '0';
    }
    const long long cursor = entryStart + static_cast<long long>(m.index);
    e.cursorRow = rowOf(cursor) - scrolls;
    e.cursorColumn = static_cast<int>((first + cursor) % width) + 1;
    return e;
}

// Plays the keys and holds every shown state against the model at once,
// the model stepping with each key the editor is given.
class CheckingHost final : public Host {
public:
    CheckingHost(const Placement& placement, std::vector<Key> keys) : placement_(placement), keys_(std::move(keys)) {}

    void show(const TextScreen& text, const PixelGrid*, WaitKind) override {
        if (!failure.empty()) return;
        const Expected e = expectedScreen(placement_, model);
        if (text.cells() != e.cells) {
            failure = "cells";
        } else if (text.cursorRow() != e.cursorRow || text.cursorColumn() != e.cursorColumn) {
            failure = "cursor at " + std::to_string(text.cursorRow()) + "," + std::to_string(text.cursorColumn()) +
                      ", expected " + std::to_string(e.cursorRow) + "," + std::to_string(e.cursorColumn);
        } else if (text.cursorShape() != (model.insert ? CursorShape::Block : CursorShape::Underline)) {
            failure = "cursor shape";
        }
        if (!failure.empty()) failure += " before key " + std::to_string(next_) + ": " + played();
    }
    Key waitKey() override {
        const Key key = next_ < keys_.size() ? keys_[next_++] : keys::endOfInput;
        if (key == enter) {
            model.insert = false;
        } else {
            model.press(key);
        }
        return key;
    }
    void discardKeys() override {}
    void beep() override { ++beeps; }
    bool consoleIO() const override { return false; }
    void finish(const TextScreen&, const PixelGrid*) override {}

    Model model;
    std::string failure;
    int beeps = 0;

private:
    std::string played() const {
        std::string out;
        for (std::size_t i = 0; i < next_; ++i) {
            const Key k = keys_[i];
            out += (k.kind == KeyKind::Character ? std::to_string(k.code) : "k" + std::to_string(int(k.kind))) + " ";
        }
        return out;
    }

    const Placement& placement_;
    std::vector<Key> keys_;
    std::size_t next_ = 0;
};

std::vector<Key> randomKeys(std::mt19937& random) {
    const Key editing[] = {left,  right,       home,    end,      wordLeft, wordRight, deleteToEnd, esc,
                           tab,   ins,         del,     backspace, ctrl('J'), ctrl('T'), up,          f1,
                           ctrl('A'), ctrl('Z'), ctrl('K'), ctrl('N'), ctrl('B'), ctrl('F'), ctrl('E'),
                           ctrl('U'), ctrl('R'), ctrl('H'), ctrl('I'), ctrl('G'), ctrl('\\'),
                           ctrl(']'), ctrl('^'), ctrl('@'), Key::character(0xE9),
                           Key::special(KeyKind::Alt, 'x'), Key::special(KeyKind::PageDown)};
    const char typed[] = {'1', '2', 'a', 'Z', ' ', '.', ',', '-'};
    std::vector<Key> keys;
    const int count = std::uniform_int_distribution<int>(1, 150)(random);
    for (int i = 0; i < count; ++i) {
        const int pick = std::uniform_int_distribution<int>(0, 99)(random);
        if (pick < 55) {
            // Runs of typing, long enough now and then to fill the line.
            const int run = pick < 2 ? std::uniform_int_distribution<int>(50, 300)(random) : 1;
            for (int j = 0; j < run; ++j) keys.push_back(Key::character(static_cast<std::uint8_t>(typed[random() % 8])));
        } else {
            keys.push_back(editing[random() % std::size(editing)]);
        }
    }
    keys.push_back(enter);
    return keys;
}

TEST(EntryReview, AnyKeyStreamShowsTheTextWhereItBelongs) {
    std::mt19937 random(20261223);
    for (int run = 0; run < 400; ++run) {
        const std::vector<Key> keys = randomKeys(random);
        // Prompts of every length, anywhere on the window: ending in column
        // 80, wrapping themselves, starting on the last row.
        Placement s;
        s.row = std::uniform_int_distribution<int>(run % 3 == 0 ? 20 : 1, window)(random);
        s.column = std::uniform_int_distribution<int>(1, width)(random);
        s.prompt = std::string(std::uniform_int_distribution<int>(0, 90)(random), 'P');
        if (run % 7 == 0) s.prompt = std::string(static_cast<std::size_t>(81 - s.column), 'P');  // ends in column 80

        CheckingHost host(s, keys);
        Console console(host);
        TextScreen& screen = console.screen();
        fill(screen);
        screen.locate(s.row, s.column);
        screen.writeChars(s.prompt);
        const std::string line = editLine(console);

        ASSERT_EQ(host.failure, "") << "run " << run;
        // Enter: the whole text, the cursor left on the editing position.
        const Model& m = host.model;
        const Expected e = expectedScreen(s, m);
        ASSERT_EQ(line, m.text) << run;
        ASSERT_EQ(screen.cells(), e.cells) << run;
        ASSERT_EQ(screen.cursorRow(), e.cursorRow) << run;
        ASSERT_EQ(screen.cursorColumn(), e.cursorColumn) << run;
        ASSERT_EQ(screen.cursorShape(), CursorShape::Hidden) << run;
        ASSERT_EQ(host.beeps, m.beeps) << run;
    }
}


// ---- Hand-worked cases at the bottom of the window ----

std::string digits(std::size_t n) {
    std::string out;
    for (std::size_t i = 0; i < n; ++i) out += static_cast<char>('0' + (i + 1) % 10);
    return out;
}

TEST(EntryReview, EditingAcrossTheScroll) {
    // "P>" in column 1 of row 24 under a marked row 23; the entry starts in
    // column 3. Text position i sits at column 3 + i of row 24 until the
    // window scrolls; position 78 is the first one on the next row.
    struct Case {
        const char* what;
        std::vector<Key> keys;
        std::string line;
        std::vector<std::string> rows21to25;
        int cursorRow;
        int cursorColumn;
    };
    const std::string d80 = digits(80);
    std::string backOver = d80;  // Left 3 times, Backspace, X over the next one
    backOver.erase(76, 1);
    backOver[76] = 'X';
    std::string insertedAtTheTurn = digits(80);  // Left twice from the end, Ins, "ab"
    insertedAtTheTurn.insert(78, "ab");
    const Case cases[] = {
        {"typed past column 80, then edited backwards over the row above",
         keysOf({d80, left, left, left, backspace, "X", enter}), backOver,
         {"", "marked", "P>" + backOver.substr(0, 78), backOver.substr(78), ""}, 23, 80},
        {"Esc after the wrap: the start where the scroll moved it",
         keysOf({digits(100), esc, "5", enter}), "5", {"", "marked", "P>5", "", ""}, 23, 4},
        {"Esc, then typed to the turn again: no second scroll",
         keysOf({digits(100), esc, digits(78), enter}), digits(78),
         {"", "marked", "P>" + digits(78), "", ""}, 24, 1},
        {"Backspace from column 1 back over the turn",
         keysOf({digits(78), backspace, enter}), digits(77),
         {"", "marked", "P>" + digits(77), "", ""}, 23, 80},
        {"Left from column 1 is column 80 of the row above, Right back again",
         keysOf({digits(79), left, left, right, enter}), digits(79),
         {"", "marked", "P>" + digits(78), digits(79).substr(78), ""}, 24, 1},
        {"inserted at the turn: the rest moves on to the next row",
         keysOf({d80, left, left, ins, "ab", enter}), insertedAtTheTurn,
         {"", "marked", "P>" + insertedAtTheTurn.substr(0, 78), insertedAtTheTurn.substr(78), ""}, 24, 3},
        {"Ctrl+End at the turn leaves the next row blank",
         keysOf({digits(90), home, right, right, right, deleteToEnd, enter}), digits(3),
         {"", "marked", "P>" + digits(3), "", ""}, 23, 6},
        // Position 76 is column 79 of the screen: the Tab goes by the text, 4 blanks, not 2.
        {"Tab at the turn counts from the start of the entry",
         keysOf({digits(76), tab, "x", enter}), digits(76) + "    x",
         {"", "marked", "P>" + digits(76), "  x", ""}, 24, 4},
        {"Home and End across the turn",
         keysOf({digits(85), home, "X", end, "Y", enter}), "X" + digits(85).substr(1) + "Y",
         {"", "marked", "P>X" + digits(85).substr(1, 77), digits(85).substr(78) + "Y", ""}, 24, 9},
    };
    for (const auto& c : cases) {
        ScriptedHost host;
        host.press(c.keys);
        Console console(host);
        TextScreen& screen = console.screen();
        screen.locate(23, 1);
        screen.writeChars("marked");
        screen.locate(24, 1);
        screen.writeChars("P>");
        EXPECT_EQ(editLine(console), c.line) << c.what;
        EXPECT_EQ(rowsText(screen, 21, 25), c.rows21to25) << c.what;
        EXPECT_EQ(screen.cursorRow(), c.cursorRow) << c.what;
        EXPECT_EQ(screen.cursorColumn(), c.cursorColumn) << c.what;
    }
}

TEST(EntryReview, TheCursorAtTheTurnOfTheLastRow) {
    // 78 characters end in column 80 of row 24: the cursor after them is in
    // column 1 of a new bottom row, which the window scrolls up to make.
    ScriptedHost host;
    host.press(keysOf({digits(77), home, ins, "x", end, left, enter}));
    Console console(host);
    TextScreen& screen = console.screen();
    screen.locate(24, 1);
    screen.writeChars("P>");
    editLine(console);
    const auto at = [&](std::size_t wait) { return std::pair{host.shownTexts.at(wait).cursorRow(), host.shownTexts.at(wait).cursorColumn()}; };
    EXPECT_EQ(at(77), (std::pair{24, 80}));  // after 77 characters, no scroll yet
    EXPECT_EQ(at(80), (std::pair{24, 4}));   // x inserted at the start: the text reaches column 80, the cursor does not
    EXPECT_EQ(rowText(host.shownTexts.at(80), 24), "P>x" + digits(77));
    EXPECT_EQ(at(81), (std::pair{24, 1}));   // End: the pending wrap carried out, the window scrolled
    EXPECT_EQ(rowText(host.shownTexts.at(81), 23), "P>x" + digits(77));
    EXPECT_EQ(at(82), (std::pair{23, 80}));  // Left from column 1
    EXPECT_EQ(screen.cursorRow(), 23);
    EXPECT_EQ(screen.cursorColumn(), 80);
}

TEST(EntryReview, BreakAfterTheTurn) {
    // Home, then the break key: the cursor goes to the end of the text, after
    // column 80 of row 24, and the report starts on a new bottom row.
    const std::vector<Key> endings[] = {{ctrl('C')}, {Key::special(KeyKind::Break)}};
    for (const auto& ending : endings) {
        std::vector<Key> keys = keysOf({digits(78), home});
        keys.insert(keys.end(), ending.begin(), ending.end());
        keys.push_back(Key::character('9'));  // waiting: discarded
        ScriptedHost host;
        host.press(keys);
        Console console(host);
        TextScreen& screen = console.screen();
        screen.locate(24, 1);
        screen.writeChars("P>");
        EXPECT_THROW(editLine(console), RunStop);
        EXPECT_EQ(rowsText(screen, 23, 24), (std::vector<std::string>{"P>" + digits(78), "*Interruzione*"}));
    }
}

struct Refusals {
    const char* what;
    std::string before;  // written on row 24 before the prompt
    std::string prompt;
    bool stayOnLine;
    std::vector<Key> keys;
    float value;
    int firstRow;
    std::vector<std::string> rows;  // from firstRow to 25
    int cursorRow;
    int cursorColumn;
};

TEST(EntryReview, RefusalsNearTheBottom) {
    const std::string lon = "LONGITUDINE (x) = ";
    const std::string x69(69, 'x');
    const Refusals cases[] = {
        // The prompt itself passes column 80 of row 24: its head scrolls up.
        {"ended line, a prompt that wraps, a plain and an Overflow refusal", x69, lon, false,
         keysOf({"abc", enter, "1e39", enter, "7", enter}), 7.0f, 15,
         {x69 + "LONGITUDINE", " (x) = abc", "", "Ricominciare da capo", lon + "1e39", "", "Overflow",
          "Ricominciare da capo", lon + "7", "", ""},
         24, 1},
        {"the same on the line", x69, lon, true, keysOf({"abc", enter, "1e39", enter, "7", enter}), 7.0f, 18,
         {x69 + "LONGITUDINE", " (x) = abc", "Ricominciare da capo", lon + "1e39", "Overflow",
          "Ricominciare da capo", lon + "7", ""},
         24, 20},
        // A refused entry that ran past column 80, Enter at its start: the
        // message covers the start of the entry's second row, the rest stays.
        {"on the line, Enter at the start of a wrapped entry", "", "P>", true,
         keysOf({std::string(100, 'y'), home, enter, "5", enter}), 5.0f, 22,
         {"P>" + std::string(78, 'y'), "Ricominciare da capoyy", "P>5", ""}, 24, 4},
        {"ended line, the entry ending in column 80", "", "P>", false,
         keysOf({std::string(78, 'y'), enter, "5", enter}), 5.0f, 19,
         {"P>" + std::string(78, 'y'), "", "", "Ricominciare da capo", "P>5", "", ""}, 24, 1},
        {"type mark refused, on the line, prompt from column 70", std::string(69, '-'), "P>", true,
         keysOf({"1.5%", enter, "&HFFFF", enter}), -1.0f, 21,
         {std::string(69, '-') + "P>1.5%", "Mancata corrispondenza dei tipi", "Ricominciare da capo", "P>&HFFFF", ""},
         24, 9},
    };
    for (const auto& c : cases) {
        ScriptedHost host;
        host.press(c.keys);
        Console console(host);
        TextScreen& screen = console.screen();
        screen.locate(24, 1);
        screen.writeChars(c.before);
        EXPECT_EQ(inputNumber(console, c.prompt, c.stayOnLine), c.value) << c.what;
        EXPECT_EQ(rowsText(screen, c.firstRow, 25), c.rows) << c.what;
        EXPECT_EQ(screen.cursorRow(), c.cursorRow) << c.what;
        EXPECT_EQ(screen.cursorColumn(), c.cursorColumn) << c.what;
    }
}


// ---- The parser against the C library's conversion ----

// Decimal numbers of at most 18 digits, made from the grammar with blanks
// strewn anywhere inside, read as the same number written plainly.
TEST(EntryReview, DecimalNumbersReadAsTheirPlainForm) {
    std::mt19937 random(5);
    const auto chance = [&](int percent) { return static_cast<int>(random() % 100) < percent; };
    const auto someDigits = [&](int most) {
        std::string out(random() % (most + 1), '0');
        for (char& c : out) c = static_cast<char>('0' + random() % 10);
        return out;
    };
    for (int n = 0; n < 20000; ++n) {
        const char sign = chance(30) ? '-' : chance(15) ? '+' : 0;
        const std::string whole = someDigits(10);
        const bool point = chance(50);
        const std::string fraction = point ? someDigits(18 - static_cast<int>(whole.size())) : "";
        const bool exponent = chance(50);
        const char expLetter = "EeDd"[random() % 4];
        const char expSign = chance(30) ? '-' : chance(15) ? '+' : 0;
        const std::string expDigits = exponent ? someDigits(3) : "";
        const char mark = chance(20) ? "!#"[random() % 2] : 0;

        std::string plain;
        if (sign) plain += sign;
        plain += whole;
        if (point) plain += '.' + fraction;
        if (exponent) plain += std::string(1, expLetter) + (expSign ? std::string(1, expSign) : "") + expDigits;
        if (mark) plain += mark;
        std::string typed;
        for (char c : plain) {
            while (chance(15)) typed += ' ';
            typed += c;
        }
        while (chance(30)) typed += ' ';

        // The same number as the C library reads it; no digit at all is 0.
        const std::string canonical = std::string(sign == '-' ? "-" : "") + (whole.empty() ? "0" : whole) + "." +
                                      (fraction.empty() ? "0" : fraction) + "e" + (expSign == '-' ? "-" : "") +
                                      (expDigits.empty() ? "0" : expDigits);
        const bool anyDigit = !whole.empty() || !fraction.empty();
        const double exact = anyDigit ? std::strtod(canonical.c_str(), nullptr) : 0.0;
        const float single = static_cast<float>(exact);

        const ParsedEntry parsed = parseEntry(typed);
        if (std::isinf(single)) {
            ASSERT_FALSE(parsed.value.has_value()) << '"' << typed << '"';
            ASSERT_EQ(parsed.message, "Overflow") << '"' << typed << '"';
        } else {
            ASSERT_TRUE(parsed.value.has_value()) << '"' << typed << "\" refused: " << parsed.message;
            // The entry knows no negative zero.
            const float expected = single == 0.0f ? 0.0f : single;
            ASSERT_EQ(std::bit_cast<std::uint32_t>(*parsed.value), std::bit_cast<std::uint32_t>(expected))
                << '"' << typed << "\" gave " << *parsed.value << ", expected " << expected;
        }
    }
}

}  // namespace
}  // namespace meridiana
