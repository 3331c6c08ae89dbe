#include "console/text_screen.hpp"

#include <algorithm>

#include "core/fault.hpp"

namespace meridiana {

namespace {
constexpr std::uint8_t blank = ' ';
constexpr int pendingColumn = TextScreen::columns + 1;
constexpr int labelFieldWidth = 8;
constexpr int labelFields = 10;
}  // namespace

TextScreen::TextScreen() {
    for (auto& row : cells_) row.fill(blank);
}

void TextScreen::writeChar(std::uint8_t ch) {
    // The wrap belongs to the next character, not to the write in column 80,
    // so a line filled to the last column and then ended takes one row.
    if (cursorColumn_ == pendingColumn) newLine();
    cells_[cursorRow_ - 1][cursorColumn_ - 1] = ch;
    ++cursorColumn_;
}

void TextScreen::writeChars(std::string_view text) {
    for (char ch : text) writeChar(static_cast<std::uint8_t>(ch));
}

void TextScreen::newLine() {
    cursorColumn_ = 1;
    if (cursorRow_ < windowRows) {
        ++cursorRow_;
        return;
    }
    // From row 24 and from the key-label row alike the window scrolls and the
    // cursor ends on its bottom row; row 25 itself never moves.
    scrollWindow();
    cursorRow_ = windowRows;
}

void TextScreen::fitItem(int length) {
    if (length > pendingColumn - cursorColumn_ && cursorColumn_ != 1) newLine();
}

void TextScreen::printText(std::string_view text, bool stayOnLine) {
    fitItem(static_cast<int>(text.size()));
    writeChars(text);
    if (!stayOnLine) newLine();
}

void TextScreen::spaces(int n) {
    const int count = std::max(n, 0) % columns;
    for (int i = 0; i < count; ++i) writeChar(blank);
}

void TextScreen::tabTo(int n) {
    const int target = (std::max(n, 1) - 1) % columns + 1;
    if (cursorColumn_ > target) newLine();
    while (cursorColumn_ < target) writeChar(blank);
}

void TextScreen::locate(int row, int column) {
    // Row 25 belongs to the key labels while they are shown.
    const int lastRow = keyLabelsOn_ ? windowRows : rows;
    if (row < 1 || row > lastRow || column < 1 || column > columns) raiseFault(illegalFunctionCall);
    cursorRow_ = row;
    cursorColumn_ = column;
}

void TextScreen::clearScreen() {
    for (int row = 0; row < windowRows; ++row) cells_[row].fill(blank);
    drawKeyLabels();
    cursorRow_ = 1;
    cursorColumn_ = 1;
}

void TextScreen::hideKeyLabels() {
    if (!keyLabelsOn_) return;
    keyLabelsOn_ = false;
    drawKeyLabels();
}

void TextScreen::toggleKeyLabels() {
    keyLabelsOn_ = !keyLabelsOn_;
    drawKeyLabels();
}

void TextScreen::cursorBack() {
    if (cursorColumn_ > 1) {
        --cursorColumn_;
    } else if (cursorRow_ > 1) {
        --cursorRow_;
        cursorColumn_ = columns;
    }
}

void TextScreen::settleWrap() {
    if (cursorColumn_ == pendingColumn) newLine();
}

void TextScreen::setCursor(int row, int column) {
    cursorRow_ = row;
    cursorColumn_ = column;
}

void TextScreen::scrollWindow() {
    std::copy(cells_.begin() + 1, cells_.begin() + windowRows, cells_.begin());
    cells_[windowRows - 1].fill(blank);
}

void TextScreen::drawKeyLabels() {
    auto& labels = cells_[rows - 1];
    labels.fill(blank);
    if (!keyLabelsOn_) return;
    // No function key has a text of its own, so each field shows its number only.
    for (int k = 1; k <= labelFields; ++k) {
        const int first = (k - 1) * labelFieldWidth;
        if (k >= 10) {
            labels[first] = static_cast<std::uint8_t>('0' + k / 10);
            labels[first + 1] = static_cast<std::uint8_t>('0' + k % 10);
        } else {
            labels[first] = static_cast<std::uint8_t>('0' + k);
        }
    }
}

}  // namespace meridiana
