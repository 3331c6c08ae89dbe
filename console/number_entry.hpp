#pragma once
// Typed entry of a number: the line editor and the parser behind inputNumber.
#include <optional>
#include <string>
#include <string_view>

#include "console/console.hpp"

namespace meridiana {

inline constexpr std::size_t lineLimit = 255;

// What parseEntry makes of a line: a value, or a refusal with its message
// ("" for none, "Overflow", "Mancata corrispondenza dei tipi").
struct ParsedEntry {
    std::optional<float> value;
    std::string message;
};

ParsedEntry parseEntry(std::string_view text);

// Reads one edited line. Returns the text; the break key ends the run
// through breakStop instead of returning.
std::string editLine(Console& console);

// Prompt, edit, parse; refuses and asks again until the text is a number.
float inputNumber(Console& console, std::string_view prompt, bool stayOnLine);

}  // namespace meridiana
