#pragma once
// What each key means to the line editor.
#include <cstdint>

#include "core/key.hpp"

namespace meridiana {

enum class EditAction : std::uint8_t {
    Type,         // an ordinary character, stored as it is
    Enter,
    Backspace,
    Delete,
    Left,
    Right,
    Home,
    End,
    WordLeft,
    WordRight,
    DeleteToEnd,
    Clear,        // Esc
    Tab,
    Insert,
    KeyLabels,    // Ctrl+T
    Nothing,      // Ctrl+J: switches insert mode off and does nothing else
    Silent,       // F1 to F12: nothing at all
    Break,
    Refuse,       // every other key: the bell
};

EditAction editAction(Key key);

// Whether the action switches insert mode off before it acts.
bool endsInsertMode(EditAction action);

}  // namespace meridiana
