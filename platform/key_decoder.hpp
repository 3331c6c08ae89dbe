#pragma once
// Turns the bytes a terminal sends for the keys into Key values: printable
// characters and UTF-8, control bytes, xterm's ESC [ and ESC O sequences, a
// lone ESC and ESC before a letter (Alt).
#include <cstdint>
#include <string_view>

#include "core/key.hpp"

namespace meridiana {

// The key for a typed non-ASCII character: its code page 437 code, or a key
// the editor refuses when the code page has no such character.
Key keyForUnicode(char32_t c);

// Where the bytes come from. peek() returns the next byte without taking it,
// or -1 when there is none (end of input, or nothing more waiting).
class ByteSource {
public:
    virtual int peek() = 0;
    virtual void advance() = 0;

protected:
    ~ByteSource() = default;
};

class KeyDecoder {
public:
    // lineFeedIsEnter: a line feed, and a carriage return followed by one,
    // is one Enter (scripted input); otherwise a line feed is Ctrl+J.
    explicit KeyDecoder(bool lineFeedIsEnter) : lineFeedIsEnter_(lineFeedIsEnter) {}

    // Takes the bytes of one key. KeyKind::EndOfInput when the source has
    // nothing before a key begins.
    Key next(ByteSource& in);
    // The rest of an escape sequence whose ESC has been taken already.
    Key afterEscape(ByteSource& in);

private:
    Key controlKey(std::uint8_t byte);
    Key csiSequence(ByteSource& in);
    Key ss3Sequence(ByteSource& in);
    Key utf8Sequence(std::uint8_t lead, ByteSource& in);

    bool lineFeedIsEnter_;
    bool skipLineFeed_ = false;  // a carriage return came just before
};

// A byte source over a fixed text (tests, and input already read).
class TextByteSource final : public ByteSource {
public:
    explicit TextByteSource(std::string_view text) : text_(text) {}
    int peek() override { return at_ < text_.size() ? static_cast<std::uint8_t>(text_[at_]) : -1; }
    void advance() override { ++at_; }

private:
    std::string_view text_;
    std::size_t at_ = 0;
};

}  // namespace meridiana
