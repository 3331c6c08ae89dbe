// editLine: one line typed and edited in place on the text screen.
#include <algorithm>
#include <cstdint>
#include <string>

#include "console/editing_keys.hpp"
#include "console/error_stop.hpp"
#include "console/number_entry.hpp"

namespace meridiana {

namespace {

constexpr int width = TextScreen::columns;
constexpr std::size_t tabStop = 8;

bool isWordChar(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

class LineEditor {
public:
    explicit LineEditor(Console& console) : console_(console), screen_(console.screen()) {
        // Editing starts where the next character would go: a pending wrap
        // after a prompt that filled column 80 is carried out now.
        screen_.settleWrap();
        startRow_ = screen_.cursorRow();
        startColumn_ = screen_.cursorColumn();
        // The key-label row never scrolls, so a line cannot run on from it:
        // an entry begun there is edited on the window's bottom row instead.
        placeCursor();
    }

    std::string run() {
        for (;;) {
            const Key key = nextKey();
            const EditAction action = editAction(key);
            if (endsInsertMode(action)) insertMode_ = false;
            if (act(action, key.code)) return lineBuffer_;
        }
    }

private:
    struct Place {
        int row;
        int column;
    };

    Key nextKey() {
        screen_.setCursorShape(insertMode_ ? CursorShape::Block : CursorShape::Underline);
        const Key key = console_.waitKey(WaitKind::Entry);
        screen_.setCursorShape(CursorShape::Hidden);
        return key;
    }

    // The screen cell of a text position. The text runs on from its start
    // cell row after row; a position below the text window scrolls the
    // window first, and the whole entry, its start included, moves up with it.
    Place placeOf(std::size_t index) {
        const long long offset = startColumn_ - 1 + static_cast<long long>(index);
        int row = startRow_ + static_cast<int>(offset / width);
        while (row > TextScreen::windowRows) {
            screen_.setCursor(TextScreen::windowRows, 1);
            screen_.newLine();
            --startRow_;
            --row;
        }
        return {row, static_cast<int>(offset % width) + 1};
    }

    void putChar(std::size_t index, std::uint8_t ch) {
        const Place place = placeOf(index);
        screen_.setCursor(place.row, place.column);
        screen_.writeChar(ch);
    }

    // A cursor after a character in column 80 stands in column 1 of the next row.
    void placeCursor() {
        const Place place = placeOf(editIndex_);
        screen_.setCursor(place.row, place.column);
    }

    // Brings the screen up to date after a change from position `from` on:
    // the rest of the text again, blanks over what a longer text left, and
    // the cursor back on the editing position.
    void redraw(std::size_t from, std::size_t formerLength) {
        for (std::size_t i = from; i < lineBuffer_.size(); ++i) putChar(i, static_cast<std::uint8_t>(lineBuffer_[i]));
        for (std::size_t i = std::max(from, lineBuffer_.size()); i < formerLength; ++i) putChar(i, ' ');
        placeCursor();
    }

    // Returns false, with the bell, when the text would pass the limit.
    bool type(std::uint8_t ch) {
        const std::size_t formerLength = lineBuffer_.size();
        const std::size_t at = editIndex_;
        if (insertMode_ || at == formerLength) {
            if (formerLength >= lineLimit) {
                console_.beep();
                return false;
            }
            lineBuffer_.insert(at, 1, static_cast<char>(ch));
        } else {
            lineBuffer_[at] = static_cast<char>(ch);
        }
        ++editIndex_;
        redraw(at, formerLength);
        return true;
    }

    void erase(std::size_t at, std::size_t count) {
        const std::size_t formerLength = lineBuffer_.size();
        lineBuffer_.erase(at, count);
        editIndex_ = at;
        redraw(at, formerLength);
    }

    void moveTo(std::size_t index) {
        editIndex_ = index;
        placeCursor();
    }

    std::size_t wordLeft() const {
        std::size_t i = editIndex_;
        while (i > 0 && !isWordChar(lineBuffer_[i - 1])) --i;
        while (i > 0 && isWordChar(lineBuffer_[i - 1])) --i;
        return i;
    }

    std::size_t wordRight() const {
        std::size_t i = editIndex_;
        while (i < lineBuffer_.size() && isWordChar(lineBuffer_[i])) ++i;
        while (i < lineBuffer_.size() && !isWordChar(lineBuffer_[i])) ++i;
        return i;
    }

    // Acts on one key; true when the entry is over.
    bool act(EditAction action, std::uint8_t code) {
        const std::size_t length = lineBuffer_.size();
        switch (action) {
        case EditAction::Type: type(code); break;
        case EditAction::Enter:
            redraw(editIndex_, length);
            return true;
        case EditAction::Backspace:
            // At the start the character under the cursor goes instead.
            if (length > 0) erase(editIndex_ == 0 ? 0 : editIndex_ - 1, 1);
            break;
        case EditAction::Delete:
            if (editIndex_ < length) erase(editIndex_, 1);
            break;
        case EditAction::Left:
            if (editIndex_ > 0) moveTo(editIndex_ - 1);
            break;
        case EditAction::Right:
            if (editIndex_ < length) {
                moveTo(editIndex_ + 1);
            } else {
                type(' ');
            }
            break;
        case EditAction::Home: moveTo(0); break;
        case EditAction::End: moveTo(length); break;
        case EditAction::WordLeft: moveTo(wordLeft()); break;
        case EditAction::WordRight: moveTo(wordRight()); break;
        case EditAction::DeleteToEnd: erase(editIndex_, length - editIndex_); break;
        case EditAction::Clear: erase(0, length); break;
        case EditAction::Tab: {
            // Tab stops count from the start of the entry, not from the screen column.
            const std::size_t blanks = tabStop - editIndex_ % tabStop;
            for (std::size_t i = 0; i < blanks && type(' '); ++i) {}
            break;
        }
        case EditAction::Insert: insertMode_ = !insertMode_; break;
        case EditAction::KeyLabels: screen_.toggleKeyLabels(); break;
        case EditAction::Nothing:
        case EditAction::Silent: break;
        case EditAction::Break:
            moveTo(length);
            breakStop(console_);
        case EditAction::Refuse: console_.beep(); break;
        }
        return false;
    }

    Console& console_;
    TextScreen& screen_;
    std::string lineBuffer_;
    std::size_t editIndex_ = 0;
    bool insertMode_ = false;
    int startRow_ = 1;
    int startColumn_ = 1;
};

}  // namespace

std::string editLine(Console& console) { return LineEditor(console).run(); }

}  // namespace meridiana
