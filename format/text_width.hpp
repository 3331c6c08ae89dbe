#pragma once
// The one estimate of how wide a text prints, for placing labels and the
// title block before any font is at hand: every character (a code point of
// the UTF-8 text) a fixed share of the text's height.
#include <cstddef>
#include <string_view>

namespace meridiana {

// A character's width as a share of the text's height: in a label (hour
// numbers, short names) and in running text (the title block's lines). The
// two have placed every template so far; one share for both would move
// labels or title blocks.
inline constexpr double labelCharacterShare = 0.6;
inline constexpr double runningTextCharacterShare = 0.55;

// The characters of a UTF-8 text: its bytes less the continuation bytes.
std::size_t codePoints(std::string_view text);

// The text's estimated width, in the unit of height.
double textWidth(std::string_view text, double height, double characterShare);

}  // namespace meridiana
