// Any bytes as what a keyboard sent: the decoder never crashes, never reads
// past the end, takes at least one byte for every key it gives, and every key
// is one the editor can be handed (a character that is not NUL, F1 to F12,
// Alt with a letter, or a digit from a terminal, special keys without a
// code). From a terminal, every reply it hands over is a whole, short
// sequence of a reply's form, never a key.
// The first byte picks the mode: scripted input (a line feed is Enter, or
// not) or a live terminal with xterm's key strings in its table.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "codec/escape_sequences.hpp"
#include "codec/key_decoder.hpp"

using namespace meridiana;

namespace {

class CountingSource final : public ByteSource {
public:
    explicit CountingSource(std::string_view bytes) : bytes_(bytes) {}
    int peek() override { return at_ < bytes_.size() ? static_cast<std::uint8_t>(bytes_[at_]) : -1; }
    void advance() override {
        if (peek() < 0) std::abort();  // taking a byte that was never offered
        ++at_;
    }
    std::size_t taken() const { return at_; }
    bool atEnd() const { return at_ >= bytes_.size(); }

private:
    std::string_view bytes_;
    std::size_t at_ = 0;
};

bool isLetter(std::uint8_t c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool isDigit(std::uint8_t c) { return c >= '0' && c <= '9'; }
bool startsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

// The replies must be what the decoder promises: whole and bounded.
class CheckingSink final : public ReplySink {
public:
    void reply(std::string_view sequence) override {
        if (sequence.size() > sequences::maxSequenceBytes + 4) std::abort();
        const bool csi = startsWith(sequence, "\x1b[") &&
                         (sequence.back() == sequences::windowReportFinal ||
                          (startsWith(sequence, sequences::attributesReplyStart) &&
                           (sequence.back() == sequences::attributesFinal ||
                            sequence.back() == sequences::graphicsReplyFinal)));
        const bool apc = startsWith(sequence, "\x1b_") && sequence.size() >= 4 &&
                         sequence.substr(sequence.size() - 2) == sequences::stringTerminator;
        if (!csi && !apc) std::abort();
    }
};

void checkWellFormed(Key key, bool lineFeedIsEnter, bool live) {
    switch (key.kind) {
    case KeyKind::Character:
        if (key.code == 0) std::abort();                      // NUL is no character
        if (lineFeedIsEnter && key.code == 10) std::abort();  // a line feed is Enter there
        return;
    case KeyKind::Function:
        if (key.code < 1 || key.code > 12) std::abort();
        return;
    case KeyKind::Alt:
        if (!isLetter(key.code) && !(live && isDigit(key.code))) std::abort();
        return;
    case KeyKind::Break:
    case KeyKind::EndOfInput:
        std::abort();  // not from bytes: the caller checks the end itself
    default:
        if (key.code != 0) std::abort();
        return;
    }
}

void decode(KeyDecoder& decoder, std::string_view bytes, bool lineFeedIsEnter, bool live) {
    CountingSource in(bytes);
    for (;;) {
        const std::size_t before = in.taken();
        const Key key = decoder.next(in);
        if (key.kind == KeyKind::EndOfInput) {
            if (!in.atEnd()) std::abort();  // the end, and only the end, ends the keys
            return;
        }
        if (in.taken() == before) std::abort();  // no progress: a key read forever
        checkWellFormed(key, lineFeedIsEnter, live);
    }
}

// Some of xterm's key strings, and a VT52 arrow that is ESC and a letter.
const KeyTable xtermTable = {
    {"\x1bOD", Key::special(KeyKind::Left)},    {"\x1b[1;5D", Key::special(KeyKind::CtrlLeft)},
    {"\x1b[3~", Key::special(KeyKind::Delete)}, {"\x1bOP", Key::special(KeyKind::Function, 1)},
    {"\x1b[[A", Key::special(KeyKind::Function, 1)}, {"\x1b" "A", Key::special(KeyKind::Up)},
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch (data[0] % 3) {
    case 0: {
        KeyDecoder scripted(true);
        decode(scripted, bytes, true, false);
        break;
    }
    case 1: {
        KeyDecoder scripted(false);
        decode(scripted, bytes, false, false);
        break;
    }
    default: {
        CheckingSink sink;
        KeyDecoder live(xtermTable, sink);
        decode(live, bytes, false, true);
        break;
    }
    }
    return 0;
}
