// Any bytes as what a terminal sent: the decoder never crashes, never reads
// past the end, takes at least one byte for every key it gives, and every key
// is one the editor can be handed (a character that is not NUL, F1 to F12,
// Alt with a letter, special keys without a code).
// The first byte picks the mode: scripted input (a line feed is Enter) or
// the terminal's, where the decoder only finishes a sequence after ESC from
// the bytes already waiting, which stop at the first non-ASCII byte.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/key_decoder.hpp"

using namespace meridiana;

namespace {

// The bytes, read with a count of what was taken. asciiOnly: the source
// stops at the first byte of 0x80 or above, as the terminal's waiting
// items do.
class CountingSource final : public ByteSource {
public:
    CountingSource(std::string_view bytes, bool asciiOnly) : bytes_(bytes), asciiOnly_(asciiOnly) {}
    int peek() override {
        if (at_ >= bytes_.size()) return -1;
        const auto b = static_cast<std::uint8_t>(bytes_[at_]);
        return asciiOnly_ && b >= 0x80 ? -1 : b;
    }
    void advance() override {
        if (peek() < 0) std::abort();  // taking a byte that was never offered
        ++at_;
    }
    std::size_t taken() const { return at_; }
    bool atEnd() const { return at_ >= bytes_.size(); }
    void skipOne() { ++at_; }

private:
    std::string_view bytes_;
    bool asciiOnly_;
    std::size_t at_ = 0;
};

bool isLetter(std::uint8_t c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

void checkWellFormed(Key key, bool lineFeedIsEnter) {
    switch (key.kind) {
    case KeyKind::Character:
        if (key.code == 0) std::abort();                      // NUL is no character
        if (lineFeedIsEnter && key.code == 10) std::abort();  // a line feed is Enter there
        return;
    case KeyKind::Function:
        if (key.code < 1 || key.code > 12) std::abort();
        return;
    case KeyKind::Alt:
        if (!isLetter(key.code)) std::abort();
        return;
    case KeyKind::Break:
    case KeyKind::EndOfInput:
        std::abort();  // not from bytes: the caller checks the end itself
    default:
        if (key.code != 0) std::abort();
        return;
    }
}

// Scripted input: next() to the end of the bytes.
void decodeScripted(std::string_view bytes, bool lineFeedIsEnter) {
    KeyDecoder decoder(lineFeedIsEnter);
    CountingSource in(bytes, false);
    for (;;) {
        const std::size_t before = in.taken();
        const Key key = decoder.next(in);
        if (key.kind == KeyKind::EndOfInput) {
            if (!in.atEnd()) std::abort();  // the end, and only the end, ends the keys
            return;
        }
        if (in.taken() == before) std::abort();  // no progress: a key read forever
        checkWellFormed(key, lineFeedIsEnter);
    }
}

// The terminal's way: whatever follows an ESC is finished from the ASCII
// bytes waiting; a byte it cannot take stays for the next key.
void decodeAfterEscapes(std::string_view bytes) {
    KeyDecoder decoder(false);
    CountingSource in(bytes, true);
    while (!in.atEnd()) {
        if (in.peek() < 0) {
            in.skipOne();  // a non-ASCII item: the terminal host reads it itself
            continue;
        }
        checkWellFormed(decoder.afterEscape(in), false);
        if (in.peek() >= 0) in.advance();  // the byte the sequence left, taken as a key of its own
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch (data[0] % 3) {
    case 0: decodeScripted(bytes, true); break;
    case 1: decodeScripted(bytes, false); break;
    default: decodeAfterEscapes(bytes); break;
    }
    return 0;
}
