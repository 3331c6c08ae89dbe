/*
 * Estimates a text's width from its character count, its height and a share.
 */
#include "format/text_width.hpp"

#include <algorithm>

namespace meridiana {

std::size_t codePoints(std::string_view text) {
    // Continuation bytes look like 10xxxxxx, so a two-byte "é" counts once.
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

double textWidth(std::string_view text, double height, double characterShare) {
    return static_cast<double>(codePoints(text)) * characterShare * height;
}

}  // namespace meridiana
