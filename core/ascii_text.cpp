/*
 * Walks UTF-8 text one character at a time and rewrites it in ASCII, or counts its characters. The
 * conversion decodes a character, advances by the length the decoder reports, then copies it,
 * looks it up in the spelling table or falls back to a question mark. The degree sign goes through
 * the translation lookup instead of the table, so its word follows the user's language.
 */
#include "core/ascii_text.hpp"

#include <cstdint>

#include "core/translation.hpp"

namespace meridiana {

namespace {

struct Spelling {
    char32_t character;
    const char* ascii;
};

// The accents as the screens have them: the letter and an apostrophe.
constexpr Spelling spellings[] = {
    {U'à', "a'"}, {U'è', "e'"}, {U'é', "e'"}, {U'ì', "i'"}, {U'ò', "o'"}, {U'ù', "u'"},
    {U'À', "A'"}, {U'È', "E'"}, {U'É', "E'"}, {U'Ì', "I'"}, {U'Ò', "O'"}, {U'Ù', "U'"},
    {U'φ', "phi"}, {U'λ', "lambda"}, {U'·', "-"}, {U'×', "x"}, {U'–', "-"}, {U'—', "-"},
    {U'−', "-"}, {U'…', "..."}, {U'‘', "'"}, {U'’', "'"}, {U'“', "\""}, {U'”', "\""},
};

// The character starting at text[at] and its length in bytes; a byte that
// starts no well-formed sequence stands alone as U+FFFD.
char32_t decodeAt(std::string_view text, std::size_t at, std::size_t& length) {
    const auto lead = static_cast<std::uint8_t>(text[at]);
    // Stays 1 on every failure below, so the caller skips one byte, always moves forward and tries
    // again at the next.
    length = 1;
    if (lead < 0x80) return lead;
    // A continuation byte (0x80 to 0xBF) cannot start a character and gets size 0.
    const std::size_t size = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    if (size == 0 || at + size > text.size()) return U'\uFFFD';
    // The shift leaves the lead byte's payload bits. For é, bytes C3 A9: 0xC3 & 0x1F is 3, and 3
    // << 6 joined with 0x29 gives 0xE9.
    char32_t c = lead & (0x7F >> size);
    for (std::size_t k = 1; k < size; ++k) {
        const auto next = static_cast<std::uint8_t>(text[at + k]);
        if ((next & 0xC0) != 0x80) return U'\uFFFD';
        c = (c << 6) | (next & 0x3F);
    }
    length = size;
    return c;
}

}  // namespace

std::string asciiText(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t at = 0; at < utf8.size();) {
        std::size_t length = 0;
        const char32_t c = decodeAt(utf8, at, length);
        at += length;
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c == U'°') {
            out += tr(N_(" gradi"));  // "45°" reads "45 gradi"
        } else {
            const char* spelled = "?";
            for (const Spelling& s : spellings) {
                if (s.character == c) spelled = s.ascii;
            }
            out += spelled;
        }
    }
    return out;
}

std::size_t characterCount(std::string_view utf8) {
    std::size_t count = 0;
    // Continuation bytes are skipped, so "45°" counts 3 though it takes 4 bytes.
    for (char byte : utf8) count += (static_cast<std::uint8_t>(byte) & 0xC0) != 0x80;
    return count;
}

}  // namespace meridiana

namespace meridiana {

std::string inCharset(std::string_view utf8, Charset charset) {
    return charset == Charset::Ascii ? asciiText(utf8) : std::string(utf8);
}

}  // namespace meridiana
