#pragma once
// One key press as the logic sees it, whatever keyboard it came from.
#include <cstdint>

namespace meridiana {

enum class KeyKind : std::uint8_t {
    Character,  // code holds the code page 437 character (Enter 13, Backspace 8, Tab 9, Esc 27,
                // Ctrl+letter 1..26, Ctrl+C 3, Ctrl+\ 28, Ctrl+] 29, Ctrl+^ 30, Ctrl+_ 31)
    Left, Right, Up, Down,
    Home, End, PageUp, PageDown,
    Insert, Delete,
    CtrlLeft, CtrlRight, CtrlHome, CtrlEnd, CtrlPageDown,
    Function,      // F1 to F12 (code holds 1..12)
    Alt,           // Alt with a letter or digit (code holds the character)
    Break,         // Ctrl+Break, where a keyboard has one
    OtherSpecial,  // any other key that produces no character
    EndOfInput,    // the key source has nothing more to give
};

struct Key {
    KeyKind kind = KeyKind::Character;
    std::uint8_t code = 0;

    static constexpr Key character(std::uint8_t c) { return {KeyKind::Character, c}; }
    static constexpr Key special(KeyKind k, std::uint8_t c = 0) { return {k, c}; }
    friend constexpr bool operator==(const Key&, const Key&) = default;
};

}  // namespace meridiana
