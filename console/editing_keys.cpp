#include "console/editing_keys.hpp"

namespace meridiana {

namespace {

constexpr std::uint8_t firstPrintableCode = ' ';

// Control characters: the editing keys' control-key equivalents, the break,
// the bell for the arrows up and down and for Ctrl+G and Ctrl+L; the rest
// (Ctrl+A, D, O, P, Q, S, V to Z) are stored like any character.
EditAction controlAction(std::uint8_t code) {
    switch (code) {
    case enterCode: return EditAction::Enter;
    case backspaceCode: return EditAction::Backspace;
    case tabCode: return EditAction::Tab;
    case escCode:
    case ctrlCode('U'): return EditAction::Clear;
    case ctrlCode(']'): return EditAction::Left;
    case ctrlCode('\\'): return EditAction::Right;
    case ctrlCode('K'): return EditAction::Home;
    case ctrlCode('N'): return EditAction::End;
    case ctrlCode('B'): return EditAction::WordLeft;
    case ctrlCode('F'): return EditAction::WordRight;
    case ctrlCode('E'): return EditAction::DeleteToEnd;
    case ctrlCode('R'): return EditAction::Insert;
    case ctrlCode('T'): return EditAction::KeyLabels;
    case ctrlCode('J'): return EditAction::Nothing;
    case ctrlCode('C'): return EditAction::Break;
    case ctrlCode('A'):
    case ctrlCode('D'):
    case ctrlCode('O'):
    case ctrlCode('P'):
    case ctrlCode('Q'):
    case ctrlCode('S'):
    case ctrlCode('V'):
    case ctrlCode('W'):
    case ctrlCode('X'):
    case ctrlCode('Y'):
    case ctrlCode('Z'): return EditAction::Type;
    default: return EditAction::Refuse;  // Ctrl+@, Ctrl+G, Ctrl+L, Ctrl+^, Ctrl+_
    }
}

}  // namespace

EditAction editAction(Key key) {
    switch (key.kind) {
    case KeyKind::Character: return key.code >= firstPrintableCode ? EditAction::Type : controlAction(key.code);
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
