#pragma once
// Code page 437 inside, Unicode outside, and the one UTF-8 encoder.
#include <cstdint>
#include <optional>
#include <string>

namespace meridiana {

// The Unicode character a code page 437 code shows as. 0x01-0x1F and 0x7F are
// the code page's pictures, not control characters; 0x00 shows as a blank.
char32_t cp437ToUnicode(std::uint8_t code);
// The code that shows as this Unicode character, if any.
std::optional<std::uint8_t> unicodeToCp437(char32_t c);
// UTF-8 of one code page 437 code.
std::string cp437ToUtf8(std::uint8_t code);
// UTF-8 of one Unicode character, appended to out or on its own.
void appendUtf8(std::string& out, char32_t c);
std::string utf8(char32_t c);

}  // namespace meridiana
