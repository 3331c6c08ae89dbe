#include "codec/key_decoder.hpp"

#include "codec/escape_sequences.hpp"
#include "codec/terminal_replies.hpp"
#include "core/cp437.hpp"

namespace meridiana {

namespace {

using namespace sequences;

constexpr std::uint8_t carriageReturn = 0x0D;
constexpr std::uint8_t lineFeed = 0x0A;
constexpr std::uint8_t deleteByte = 0x7F;

constexpr Key otherKey = Key::special(KeyKind::OtherSpecial);

bool isLetter(int b) { return (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z'); }
bool isDigit(int b) { return b >= '0' && b <= '9'; }
bool isParameterByte(int b) { return b >= 0x20 && b <= 0x3F; }
bool isFinalByte(int b) { return b >= firstFinal && b <= lastFinal; }

Key withModifier(Key plain, int modifier) {
    if (modifier == noModifier) return plain;
    if (modifier != ctrlModifier) return otherKey;
    switch (plain.kind) {
    case KeyKind::Left: return Key::special(KeyKind::CtrlLeft);
    case KeyKind::Right: return Key::special(KeyKind::CtrlRight);
    case KeyKind::Home: return Key::special(KeyKind::CtrlHome);
    case KeyKind::End: return Key::special(KeyKind::CtrlEnd);
    case KeyKind::PageDown: return Key::special(KeyKind::CtrlPageDown);
    default: return otherKey;
    }
}

Key letterKey(int final, int modifier) {
    for (const FinalKey& k : letterKeys) {
        if (k.final == final) return withModifier(k.key, modifier);
    }
    return otherKey;
}

Key numberKey(int number, int modifier) {
    for (const NumberKey& k : numberKeys) {
        if (k.number == number) return withModifier(k.key, modifier);
    }
    return otherKey;
}

std::string escapeAnd(char c) { return {static_cast<char>(escape), c}; }

}  // namespace

KeyDecoder::KeyDecoder(const KeyTable& table, ReplySink& replies)
    : lineFeedIsEnter_(false), replies_(&replies) {
    for (const auto& [bytes, key] : table) {
        // Only what follows an ESC is looked up; any other string is a key
        // of its own already. The first string for a key wins.
        if (bytes.size() >= 2 && bytes.size() <= maxSequenceBytes && bytes[0] == static_cast<char>(escape)) {
            table_.emplace(bytes, key);
        }
    }
}

Key KeyDecoder::next(ByteSource& in) {
    for (;;) {
        int b = in.peek();
        if (skipLineFeed_ && b == lineFeed) {
            in.advance();
            b = in.peek();
        }
        skipLineFeed_ = false;
        if (b < 0) return keys::endOfInput;
        in.advance();
        const auto byte = static_cast<std::uint8_t>(b);
        if (byte == escape) {
            if (const std::optional<Key> key = afterEscape(in)) return *key;
            continue;  // a reply: the key, if any, comes after it
        }
        if (byte < 0x20) return controlKey(byte);
        if (byte == deleteByte) return keys::backspace;  // what most terminals send for Backspace
        if (byte < 0x80) return Key::character(byte);
        return utf8Sequence(byte, in);
    }
}

Key KeyDecoder::controlKey(std::uint8_t byte) {
    if (byte == carriageReturn) {
        skipLineFeed_ = lineFeedIsEnter_;
        return keys::enter;
    }
    if (byte == lineFeed && lineFeedIsEnter_) return keys::enter;
    // Ctrl+Space (NUL) produces no character.
    if (byte == 0) return otherKey;
    return Key::character(byte);
}

std::optional<Key> KeyDecoder::afterEscape(ByteSource& in) {
    const int b = in.peek();
    if (b == csiIntroducer) {
        in.advance();
        return csiSequence(in);
    }
    if (b == ss3Introducer) {
        in.advance();
        if (in.peek() < 0) return Key::special(KeyKind::Alt, static_cast<std::uint8_t>(ss3Introducer));
        return ss3Sequence(in);
    }
    if (b < 0) return keys::esc;
    if (!replies_) {  // scripted input
        if (isLetter(b)) {
            in.advance();
            return Key::special(KeyKind::Alt, static_cast<std::uint8_t>(b));
        }
        // Anything else after ESC is a key of its own, read next.
        return keys::esc;
    }
    if (b == apcIntroducer) {
        in.advance();
        return applicationString(in);
    }
    if (const std::optional<Key> key = described(escapeAnd(static_cast<char>(b)))) {
        in.advance();
        return key;
    }
    return altWithOtherKey(in);
}

Key KeyDecoder::altWithOtherKey(ByteSource& in) {
    const int b = in.peek();
    in.advance();
    if (isLetter(b) || isDigit(b)) return Key::special(KeyKind::Alt, static_cast<std::uint8_t>(b));
    // Alt with any other key: one key the editor refuses, with all its bytes.
    if (b >= 0x80) {
        utf8Sequence(static_cast<std::uint8_t>(b), in);
    } else if (b == escape) {
        // Alt with a key that sends a sequence; a lone Esc that a reply
        // followed at once stays an Esc.
        const int introducer = in.peek();
        if (introducer == csiIntroducer || introducer == ss3Introducer || introducer == apcIntroducer) in.advance();
        if (introducer == csiIntroducer && !csiSequence(in)) return keys::esc;
        if (introducer == ss3Introducer) ss3Sequence(in);
        if (introducer == apcIntroducer && !applicationString(in)) return keys::esc;
    }
    return otherKey;
}

std::optional<Key> KeyDecoder::csiSequence(ByteSource& in) {
    std::string sequence = escapeAnd(csiIntroducer);
    int b = in.peek();
    if (b == linuxFunctionIntroducer) {
        in.advance();
        b = in.peek();
        if (b < linuxFirstFunction || b > linuxLastFunction) return otherKey;
        in.advance();
        sequence += linuxFunctionIntroducer;
        sequence += static_cast<char>(b);
        if (const std::optional<Key> key = described(sequence)) return key;
        return Key::special(KeyKind::Function, static_cast<std::uint8_t>(b - linuxFirstFunction + 1));
    }
    bool plain = true;  // parameters made of digits and ';' only
    std::size_t length = 0;
    while (isParameterByte(b = in.peek())) {
        in.advance();
        // Past the limit the bytes are only counted: the sequence ends as
        // one refused key, however long it runs.
        if (++length > maxSequenceBytes) continue;
        if (!isDigit(b) && b != ';') plain = false;  // intermediates, private marks
        sequence += static_cast<char>(b);
    }
    if (!isFinalByte(b)) return otherKey;  // cut short: not a key we know
    in.advance();
    if (length > maxSequenceBytes) return otherKey;
    sequence += static_cast<char>(b);
    if (replies_ && replyKind(sequence) != ReplyKind::None) {
        replies_->reply(sequence);
        return std::nullopt;
    }
    if (const std::optional<Key> key = described(sequence)) return key;
    if (!plain) return otherKey;
    // An empty number counts as absent.
    const std::vector<long long> p = parameterNumbers(std::string_view(sequence).substr(2, length));
    const int modifier = p.size() > 1 && p[1] > 0 ? static_cast<int>(p[1]) : noModifier;
    if (b == numberKeyFinal) return numberKey(static_cast<int>(p[0]), modifier);
    // CSI A .. CSI F carry the number 1 (or none) before the modifier.
    if (p[0] > 1) return otherKey;
    return letterKey(b, modifier);
}

Key KeyDecoder::ss3Sequence(ByteSource& in) {
    std::string sequence = escapeAnd(ss3Introducer);
    int modifier = noModifier;
    int b = in.peek();
    if (isDigit(b)) {  // old xterm modifiers: ESC O 5 D
        modifier = b - '0';
        sequence += static_cast<char>(b);
        in.advance();
        b = in.peek();
    }
    if (!isFinalByte(b)) return otherKey;
    in.advance();
    sequence += static_cast<char>(b);
    if (const std::optional<Key> key = described(sequence)) return *key;
    for (const FinalKey& k : ss3OnlyKeys) {
        if (k.final == b) return k.key;
    }
    return letterKey(b, modifier);
}

std::optional<Key> KeyDecoder::applicationString(ByteSource& in) {
    // Only a terminal sends these, and only as replies: none is a key. One
    // cut short is Alt with _ (or a reply lost in part): one refused key.
    std::string sequence = escapeAnd(apcIntroducer);
    std::size_t length = 0;
    for (;;) {
        const int b = in.peek();
        if (b < 0) return otherKey;
        in.advance();
        if (b == escape) {
            if (in.peek() != stringTerminatorFinal) return otherKey;
            in.advance();
            if (length <= maxSequenceBytes) replies_->reply(sequence.append(stringTerminator));
            return std::nullopt;
        }
        if (++length <= maxSequenceBytes) sequence += static_cast<char>(b);
    }
}

std::optional<Key> KeyDecoder::described(const std::string& sequence) const {
    const auto found = table_.find(sequence);
    if (found == table_.end()) return std::nullopt;
    return found->second;
}

Key KeyDecoder::utf8Sequence(std::uint8_t lead, ByteSource& in) {
    int length = 0;
    char32_t c = 0;
    int low = 0x80, high = 0xBF;  // the range of the first continuation byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 1, c = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 2, c = lead & 0x0F;
        if (lead == 0xE0) low = 0xA0;   // no overlong forms
        if (lead == 0xED) high = 0x9F;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 3, c = lead & 0x07;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return otherKey;
    }
    for (int i = 0; i < length; ++i) {
        const int b = in.peek();
        if (b < low || b > high) return otherKey;  // the stray byte starts the next key
        in.advance();
        c = (c << 6) | (b & 0x3F);
        low = 0x80, high = 0xBF;
    }
    return keyForUnicode(c);
}

Key keyForUnicode(char32_t c) {
    // Only the code page's own letters and signs map back; the pictures of its
    // control codes would otherwise type Esc or Ctrl+C.
    const auto code = unicodeToCp437(c);
    if (!code || *code < 0x7F) return otherKey;
    return Key::character(*code);
}

}  // namespace meridiana
