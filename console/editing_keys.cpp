#include "console/editing_keys.hpp"

namespace meridiana {

namespace {

// Control characters: the editing keys' control-key equivalents, the break,
// the bell for the arrows up and down and for Ctrl+G and Ctrl+L; the rest
// (Ctrl+A, D, O, P, Q, S, V to Z) are stored like any character.
EditAction controlAction(std::uint8_t code) {
    switch (code) {
    case 13: return EditAction::Enter;
    case 8: return EditAction::Backspace;
    case 9: return EditAction::Tab;
    case 27:
    case 21: return EditAction::Clear;
    case 29: return EditAction::Left;
    case 28: return EditAction::Right;
    case 11: return EditAction::Home;
    case 14: return EditAction::End;
    case 2: return EditAction::WordLeft;
    case 6: return EditAction::WordRight;
    case 5: return EditAction::DeleteToEnd;
    case 18: return EditAction::Insert;
    case 20: return EditAction::KeyLabels;
    case 10: return EditAction::Nothing;
    case 3: return EditAction::Break;
    case 1:
    case 4:
    case 15:
    case 16:
    case 17:
    case 19:
    case 22:
    case 23:
    case 24:
    case 25:
    case 26: return EditAction::Type;
    default: return EditAction::Refuse;  // 0, 7, 12, 30, 31
    }
}

}  // namespace

EditAction editAction(Key key) {
    switch (key.kind) {
    case KeyKind::Character: return key.code >= 32 ? EditAction::Type : controlAction(key.code);
    case KeyKind::Left: return EditAction::Left;
    case KeyKind::Right: return EditAction::Right;
    case KeyKind::Home: return EditAction::Home;
    case KeyKind::End: return EditAction::End;
    case KeyKind::Insert: return EditAction::Insert;
    case KeyKind::Delete: return EditAction::Delete;
    case KeyKind::CtrlLeft: return EditAction::WordLeft;
    case KeyKind::CtrlRight: return EditAction::WordRight;
    case KeyKind::CtrlEnd: return EditAction::DeleteToEnd;
    case KeyKind::Function: return EditAction::Silent;
    // A key source that has run dry can give no Enter: the entry ends as by
    // the break key rather than waiting forever.
    case KeyKind::Break:
    case KeyKind::EndOfInput: return EditAction::Break;
    case KeyKind::Up:
    case KeyKind::Down:
    case KeyKind::PageUp:
    case KeyKind::PageDown:
    case KeyKind::CtrlHome:
    case KeyKind::CtrlPageDown:
    case KeyKind::Alt:
    case KeyKind::OtherSpecial: return EditAction::Refuse;
    }
    return EditAction::Refuse;
}

bool endsInsertMode(EditAction action) {
    switch (action) {
    case EditAction::Enter:
    case EditAction::Left:
    case EditAction::Right:
    case EditAction::Home:
    case EditAction::End:
    case EditAction::WordLeft:
    case EditAction::WordRight:
    case EditAction::DeleteToEnd:
    case EditAction::Clear:
    case EditAction::Nothing:
    case EditAction::Break: return true;
    default: return false;
    }
}

}  // namespace meridiana
