#include "terminal/terminal_screen.hpp"

#include <algorithm>
#include <cstdio>
#include <unistd.h>

#include "codec/escape_sequences.hpp"
#include "core/cp437.hpp"
#include "files/fd_io.hpp"

namespace meridiana {

namespace {

// Light grey on black is made the default pair, so that the text, which is
// all of it, needs no colour change and an update sends only its characters.
constexpr short textPair = 0;
constexpr short firstPicturePair = 1;  // colours 1..3 of the picture
// While it is up the run waits; Ctrl+C ends it (breakExitStatus).
constexpr const char* notice = "Finestra troppo piccola: servono 80 x 24 caratteri. Ctrl+C per uscire";

}  // namespace

void TerminalScreen::setUp(bool noColor, bool linuxConsole) {
    linuxConsole_ = linuxConsole;
    colours_ = !noColor && has_colors();
    if (colours_) {
        start_color();
        brightColours_ = COLORS >= 16;
        assume_default_colors(COLOR_WHITE, COLOR_BLACK);
        // Light cyan, light magenta, white: the bright halves of the palette.
        const short bright[] = {COLOR_CYAN, COLOR_MAGENTA, COLOR_WHITE};
        for (short i = 0; i < 3; ++i) {
            init_pair(firstPicturePair + i, brightColours_ ? bright[i] + 8 : bright[i], COLOR_BLACK);
        }
    }
    if (fits()) makeArea();
}

TerminalScreen::~TerminalScreen() {
    if (large_) delwin(large_);
    if (area_) delwin(area_);
}

void TerminalScreen::makeArea() {
    areaRows_ = areaRows();
    area_ = newwin(areaRows_, TextScreen::columns, 0, 0);
    cchar_t blank;
    const wchar_t space[] = {L' ', 0};
    setcchar(&blank, space, A_NORMAL, colours_ ? textPair : 0, nullptr);
    wbkgrndset(area_, &blank);
    werase(area_);
    shown_.fill(Shown{U' ', textPair});
}

void TerminalScreen::resized() {
    if (large_) delwin(large_);
    large_ = nullptr;
    if (area_) delwin(area_);
    area_ = nullptr;
    // Whatever stood outside the area or in the notice goes.
    werase(stdscr);
    wnoutrefresh(stdscr);
    noticeShown_ = false;
    if (fits()) makeArea();
    redrawAll();
}

void TerminalScreen::redrawAll() {
    if (area_) touchwin(area_);
    clearok(curscr, TRUE);
}

void TerminalScreen::put(int row, int column, Shown cell) {
    if (row >= areaRows_) return;  // the key-label line, on a terminal of 24 rows
    Shown& before = shown_[row * TextScreen::columns + column];
    if (before == cell) return;  // only what changed goes to ncurses
    before = cell;
    addCell(area_, row, column, cell);
}

void TerminalScreen::addCell(WINDOW* window, int row, int column, Shown cell) const {
    cchar_t c;
    const wchar_t text[] = {static_cast<wchar_t>(cell.glyph), 0};
    attr_t attributes = A_NORMAL;
    if (colours_ && !brightColours_ && cell.pair >= firstPicturePair) attributes = A_BOLD;
    setcchar(&c, text, attributes, colours_ ? cell.pair : 0, nullptr);
    mvwadd_wch(window, row, column, &c);
}

void TerminalScreen::drawText(const TextScreen& text) {
    if (!area_) return;
    leaveLargePicture();
    for (int row = 0; row < TextScreen::rows; ++row) {
        for (int column = 0; column < TextScreen::columns; ++column) {
            // Control codes show as the code page's pictures, never raw.
            put(row, column, {cp437ToUnicode(text.cell(row + 1, column + 1)), textPair});
        }
    }
}

short TerminalScreen::pictureColourPair(std::uint8_t colour) const {
    return colour == 0 ? textPair : static_cast<short>(firstPicturePair + colour - 1);
}

void TerminalScreen::drawPicture(const BrailleView& view) {
    if (!area_) return;
    const bool inArea = view.columns == TextScreen::columns && view.rows == areaRows_;
    if (inArea) {
        leaveLargePicture();
    } else {
        // Larger than the area: a window of its own over it, made afresh
        // each time (a resize may have cut the last one).
        if (large_) delwin(large_);
        large_ = newwin(view.rows, view.columns, 0, 0);
        if (!large_) return;
    }
    for (int row = 0; row < view.rows; ++row) {
        for (int column = 0; column < view.columns; ++column) {
            const BrailleCell& cell = view.cells[static_cast<std::size_t>(row) * view.columns + column];
            const Shown shown{cell.glyph, pictureColourPair(cell.colour)};
            if (inArea) {
                put(row, column, shown);
            } else {
                addCell(large_, row, column, shown);
            }
        }
    }
}

void TerminalScreen::leaveLargePicture() {
    if (!large_) return;
    delwin(large_);
    large_ = nullptr;
    // What it covered outside the area goes; the area is drawn again whole.
    werase(stdscr);
    wnoutrefresh(stdscr);
    if (area_) touchwin(area_);
}

void TerminalScreen::drawBlank() {
    if (!area_) return;
    leaveLargePicture();
    for (int row = 0; row < TextScreen::rows; ++row) {
        for (int column = 0; column < TextScreen::columns; ++column) put(row, column, {U' ', textPair});
    }
}

void TerminalScreen::drawNotice() {
    if (noticeShown_) return;
    werase(stdscr);
    // Whole words to a line, as many lines as the window has.
    const std::vector<std::string> lines = wrapBetweenWords(notice, COLS);
    for (int row = 0; row < LINES && row < static_cast<int>(lines.size()); ++row) {
        mvwaddnstr(stdscr, row, 0, lines[static_cast<std::size_t>(row)].c_str(), COLS);
    }
    wnoutrefresh(stdscr);
    noticeShown_ = true;
}

std::vector<std::string> wrapBetweenWords(std::string_view text, int width) {
    std::vector<std::string> lines;
    if (width < 1) return lines;
    const auto columns = static_cast<std::size_t>(width);
    std::string line;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = std::min(text.find(' ', at), text.size());
        std::string_view word = text.substr(at, end - at);
        at = end + 1;
        if (!line.empty() && line.size() + 1 + word.size() > columns) {
            lines.push_back(std::move(line));
            line.clear();
        }
        if (!line.empty()) line += ' ';
        // A word wider than the window is cut where the window ends.
        while (line.empty() && word.size() > columns) {
            lines.emplace_back(word.substr(0, columns));
            word.remove_prefix(columns);
        }
        line += word;
    }
    if (!line.empty()) lines.push_back(std::move(line));
    return lines;
}

void TerminalScreen::update(CursorShape shape, int row, int column) {
    if (large_ && fits()) {
        wnoutrefresh(large_);
        shape = CursorShape::Hidden;
    } else if (area_ && fits()) {
        wmove(area_, row, column);
        wnoutrefresh(area_);
    } else {
        shape = CursorShape::Hidden;
    }
    const bool visible = shape != CursorShape::Hidden;
    // Showing the cursor again may reset its shape (the linux console does).
    if (visible && !cursorVisible_) shapeKnown_ = false;
    if (visible != cursorVisible_) curs_set(visible ? 1 : 0);
    cursorVisible_ = visible;
    doupdate();
    writeCursorShape(shape);
}

void TerminalScreen::writeCursorShape(CursorShape shape) {
    if (shape == CursorShape::Hidden) return;  // a hidden cursor keeps the shape it has
    if (shapeKnown_ && shape == terminalShape_) return;
    // ncurses has sent its buffer with doupdate; the shape follows it straight
    // to the terminal, since curs_set has no half-height block.
    std::fflush(stdout);
    terminalShape_ = shape;
    shapeKnown_ = true;
    writeAll(STDOUT_FILENO, cursorShapeSequence());
}

std::string TerminalScreen::cursorShapeSequence() const {
    if (!shapeKnown_) return {};
    const bool block = terminalShape_ == CursorShape::Block;
    if (linuxConsole_) return std::string(block ? sequences::linuxCursorBlock : sequences::linuxCursorUnderline);
    return std::string(block ? sequences::cursorBlock : sequences::cursorUnderline);
}

std::string TerminalScreen::cursorResetSequence() const {
    return std::string(linuxConsole_ ? sequences::linuxCursorDefault : sequences::cursorDefault);
}

}  // namespace meridiana
