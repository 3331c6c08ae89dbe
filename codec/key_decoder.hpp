#pragma once
// Turns the bytes a terminal sends for the keys into Key values: printable
// characters and UTF-8, control bytes, xterm's ESC [ and ESC O sequences and
// the terminal description's own key strings, a lone ESC and ESC before a
// key (Alt). Every byte from a keyboard, scripted or live, passes here; the
// sequences it knows are listed in escape_sequences.hpp.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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

// Where a terminal's replies to the probe go: the whole sequence, at most
// sequences::maxSequenceBytes long after its introducer.
class ReplySink {
public:
    virtual void reply(std::string_view sequence) = 0;

protected:
    ~ReplySink() = default;
};

// Key strings of a terminal description, each with the key it stands for.
using KeyTable = std::vector<std::pair<std::string, Key>>;

class KeyDecoder {
public:
    // Scripted input. lineFeedIsEnter: a line feed, and a carriage return
    // followed by one, is one Enter; otherwise a line feed is Ctrl+J.
    explicit KeyDecoder(bool lineFeedIsEnter) : lineFeedIsEnter_(lineFeedIsEnter) {}
    // A live terminal: a line feed is Ctrl+J; ESC with any key is one key
    // (Alt with it), since the source gives only what came with the ESC; the
    // table's strings come before xterm's; and the replies to the probe
    // (CSI ? ... c, CSI ... t, APC ... ST) go to `replies`, never read as keys.
    KeyDecoder(const KeyTable& table, ReplySink& replies);

    // Takes the bytes of one key, and of the replies before it.
    // KeyKind::EndOfInput when the source has nothing before a key begins.
    Key next(ByteSource& in);

private:
    // nullopt: the bytes were a reply, not a key.
    std::optional<Key> afterEscape(ByteSource& in);
    std::optional<Key> csiSequence(ByteSource& in);
    Key ss3Sequence(ByteSource& in);
    std::optional<Key> applicationString(ByteSource& in);
    Key altWithOtherKey(ByteSource& in);
    Key controlKey(std::uint8_t byte);
    Key utf8Sequence(std::uint8_t lead, ByteSource& in);
    std::optional<Key> described(const std::string& sequence) const;

    bool lineFeedIsEnter_;
    ReplySink* replies_ = nullptr;  // set for a live terminal only
    std::map<std::string, Key, std::less<>> table_;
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
