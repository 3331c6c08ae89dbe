#pragma once
// One key press as the logic sees it, whatever keyboard it came from, and the
// names of the keys the program gives a meaning to.
#include <cstdint>

namespace meridiana {

enum class KeyKind : std::uint8_t {
    Character,  // code holds the code page 437 character; a control character for
                // Enter, Backspace, Tab, Esc and Ctrl with a letter or one of @ [ \ ] ^ _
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

// The code Ctrl gives with a letter or with one of @ [ \ ] ^ _: the
// character's low five bits, so Ctrl+A is 1, Ctrl+M 13 and Ctrl+\ 28.
constexpr std::uint8_t ctrlCode(char c) { return static_cast<std::uint8_t>(c & 0x1F); }

// The keys whose character is a control character.
inline constexpr std::uint8_t backspaceCode = ctrlCode('H');  // 8
inline constexpr std::uint8_t tabCode = ctrlCode('I');        // 9
inline constexpr std::uint8_t enterCode = ctrlCode('M');      // 13
inline constexpr std::uint8_t escCode = ctrlCode('[');        // 27

namespace keys {
inline constexpr Key enter = Key::character(enterCode);
inline constexpr Key backspace = Key::character(backspaceCode);
inline constexpr Key tab = Key::character(tabCode);
inline constexpr Key esc = Key::character(escCode);
inline constexpr Key left = Key::special(KeyKind::Left);
inline constexpr Key right = Key::special(KeyKind::Right);
inline constexpr Key home = Key::special(KeyKind::Home);
inline constexpr Key end = Key::special(KeyKind::End);
inline constexpr Key insert = Key::special(KeyKind::Insert);
inline constexpr Key del = Key::special(KeyKind::Delete);
inline constexpr Key ctrlLeft = Key::special(KeyKind::CtrlLeft);
inline constexpr Key ctrlRight = Key::special(KeyKind::CtrlRight);
inline constexpr Key ctrlEnd = Key::special(KeyKind::CtrlEnd);
inline constexpr Key endOfInput = Key::special(KeyKind::EndOfInput);
// Ctrl with a letter or one of @ [ \ ] ^ _ (see ctrlCode).
constexpr Key ctrl(char c) { return Key::character(ctrlCode(c)); }
}  // namespace keys

}  // namespace meridiana
