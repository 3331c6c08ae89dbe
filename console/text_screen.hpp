#pragma once
// The 80x25 text screen as a model: cells, cursor and the layout rules that
// give every screen its exact look.
#include <array>
#include <cstdint>
#include <string_view>

#include "core/screen_sizes.hpp"

namespace meridiana {

enum class CursorShape : std::uint8_t { Hidden, Underline, Block };

class TextScreen {
public:
    static constexpr int rows = textRows;
    static constexpr int columns = textColumns;
    static constexpr int windowRows = textWindowRows;

    TextScreen();

    // Cells hold code page 437 characters, all light grey on black.
    std::uint8_t cell(int row, int column) const { return cells_[row - 1][column - 1]; }
    const std::array<std::array<std::uint8_t, columns>, rows>& cells() const { return cells_; }

    int cursorRow() const { return cursorRow_; }
    int cursorColumn() const { return cursorColumn_; }  // 81: a wrap is pending
    bool keyLabelsOn() const { return keyLabelsOn_; }
    CursorShape cursorShape() const { return cursorShape_; }
    void setCursorShape(CursorShape shape) { cursorShape_ = shape; }

    // The character rule: a pending wrap is carried out first, then the
    // character goes into the cursor's cell and the cursor moves right.
    void writeChar(std::uint8_t ch);
    void writeChars(std::string_view text);  // writeChar for each, no fit rule
    void newLine();
    // The fit rule: a new line first when an item of this length does not fit
    // and the cursor is not in column 1.
    void fitItem(int length);
    void printText(std::string_view text, bool stayOnLine);
    void spaces(int n);
    void tabTo(int n);
    void locate(int row, int column);  // error 5 outside the screen
    void clearScreen();
    void hideKeyLabels();
    void toggleKeyLabels();
    // One cell back: one column left, from column 1 to column 80 of the row above.
    void cursorBack();
    // Carries out a pending wrap at once (the cursor leaves column 81).
    void settleWrap();
    void setCursor(int row, int column);  // no checks; for the line editor

private:
    void scrollWindow();
    void drawKeyLabels();

    std::array<std::array<std::uint8_t, columns>, rows> cells_{};
    int cursorRow_ = 1;
    int cursorColumn_ = 1;
    bool keyLabelsOn_ = false;
    CursorShape cursorShape_ = CursorShape::Hidden;
};

}  // namespace meridiana
