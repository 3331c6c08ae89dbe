#pragma once
// What the program writes to a terminal outside its screens (the help, the
// messages, the dial's angles), for a locale whose character set is not
// UTF-8: 7-bit ASCII, accents written as the screens write them (e'), the
// Greek letters spelled out, the degree sign as a word. Files keep UTF-8.
#include <string>
#include <string_view>

namespace meridiana {

// UTF-8 in, ASCII out; a character without a spelling here becomes "?".
std::string asciiText(std::string_view utf8);

// The number of characters (code points) of a UTF-8 text: its width on a
// terminal, for the texts the program writes.
std::size_t characterCount(std::string_view utf8);

}  // namespace meridiana

namespace meridiana {

// The character set of the terminal the program writes to, outside its screens.
enum class Charset { Utf8, Ascii };

// The text as that character set takes it.
std::string inCharset(std::string_view utf8, Charset charset);

}  // namespace meridiana
