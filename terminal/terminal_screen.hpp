#pragma once
// The 80x25 area at the top left of the terminal, drawn through ncurses: the
// text screen in code page 437 shown as Unicode, the picture in braille, the
// notice of a terminal too small, and the cursor's shape. A terminal of 24
// rows gets the area without its 25th row, the key-label line: the text
// window whole, the picture in the 24 rows.
#include <curses.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "console/text_screen.hpp"
#include "graphics/braille.hpp"

namespace meridiana {

class TerminalScreen {
public:
    // After ncurses is up. noColor: the terminal's own colours (NO_COLOR).
    // linuxConsole: the cursor shape takes the linux console's own sequence.
    void setUp(bool noColor, bool linuxConsole);
    TerminalScreen() = default;
    ~TerminalScreen();
    // It owns its ncurses windows: one owner, deleted once.
    TerminalScreen(const TerminalScreen&) = delete;
    TerminalScreen& operator=(const TerminalScreen&) = delete;

    bool fits() const { return LINES >= TextScreen::windowRows && COLS >= TextScreen::columns; }
    // The rows of the area the terminal shows: 25, or 24 without the key-label line.
    int areaRows() const { return LINES >= TextScreen::rows ? TextScreen::rows : TextScreen::windowRows; }
    // The terminal changed size: the area is made again and drawn in full.
    void resized();
    // Everything is sent again at the next update (after a picture of pixels).
    void redrawAll();

    void drawText(const TextScreen& text);
    // The picture in braille: 80x25 cells in the area, or more cells (when
    // the window has them) over it and beyond.
    void drawPicture(const BrailleView& view);
    void drawBlank();  // the area under a picture of pixels
    void drawNotice();
    // Sends what changed, with the cursor at (row, column) of the area in
    // this shape (Hidden: no cursor).
    void update(CursorShape shape, int row, int column);

    // The bytes that put the cursor's shape back to the terminal's own.
    std::string cursorResetSequence() const;
    // The bytes that set the shape last written, if one was.
    std::string cursorShapeSequence() const;

private:
    struct Shown {
        char32_t glyph = 0;
        short pair = -1;
        friend bool operator==(const Shown&, const Shown&) = default;
    };
    // Into the area, unless it shows there already.
    void put(int row, int column, Shown cell);
    void addCell(WINDOW* window, int row, int column, Shown cell) const;
    void makeArea();
    void leaveLargePicture();
    void writeCursorShape(CursorShape shape);
    short pictureColourPair(std::uint8_t colour) const;

    WINDOW* area_ = nullptr;
    int areaRows_ = TextScreen::rows;  // the rows area_ has
    WINDOW* large_ = nullptr;  // a braille picture larger than the area, while it is up
    std::array<Shown, TextScreen::rows * TextScreen::columns> shown_{};
    bool colours_ = false;
    bool brightColours_ = false;  // 16 colours: no need for bold to brighten
    bool linuxConsole_ = false;
    bool noticeShown_ = false;
    CursorShape terminalShape_ = CursorShape::Hidden;  // the shape last written
    bool shapeKnown_ = false;
    bool cursorVisible_ = true;  // as ncurses starts
};

// The text in lines of at most width characters, broken between words; a
// word longer than a line is cut.
std::vector<std::string> wrapBetweenWords(std::string_view text, int width);

}  // namespace meridiana
