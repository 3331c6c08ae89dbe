#pragma once
// The keys of the line editor, by name, for scripted entries: the names core
// gives them, and the editor's own words for the keys it reads as moves.
#include "core/key.hpp"

namespace meridiana::testing {

using keys::backspace;
using keys::ctrl;
using keys::del;
using keys::end;
using keys::enter;
using keys::esc;
using keys::home;
using keys::left;
using keys::right;
using keys::tab;
inline constexpr Key ins = keys::insert;
inline constexpr Key wordLeft = keys::ctrlLeft;
inline constexpr Key wordRight = keys::ctrlRight;
inline constexpr Key deleteToEnd = keys::ctrlEnd;

}  // namespace meridiana::testing
