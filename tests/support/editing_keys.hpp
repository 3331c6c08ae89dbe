#pragma once
// The keys of the line editor, by name, for scripted entries.
#include <cstdint>

#include "console/key.hpp"

namespace meridiana::testing {

inline const Key enter = Key::character(13);
inline const Key backspace = Key::character(8);
inline const Key tab = Key::character(9);
inline const Key esc = Key::character(27);
inline const Key left = Key::special(KeyKind::Left);
inline const Key right = Key::special(KeyKind::Right);
inline const Key home = Key::special(KeyKind::Home);
inline const Key end = Key::special(KeyKind::End);
inline const Key ins = Key::special(KeyKind::Insert);
inline const Key del = Key::special(KeyKind::Delete);
inline const Key wordLeft = Key::special(KeyKind::CtrlLeft);
inline const Key wordRight = Key::special(KeyKind::CtrlRight);
inline const Key deleteToEnd = Key::special(KeyKind::CtrlEnd);
inline Key ctrl(char letter) { return Key::character(static_cast<std::uint8_t>(letter - 'A' + 1)); }

}  // namespace meridiana::testing
