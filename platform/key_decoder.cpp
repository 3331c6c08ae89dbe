#include "platform/key_decoder.hpp"

#include <string>
#include <vector>

#include "core/cp437.hpp"

namespace meridiana {

namespace {

constexpr std::uint8_t escape = 0x1B;
constexpr std::uint8_t carriageReturn = 0x0D;
constexpr std::uint8_t lineFeed = 0x0A;

constexpr Key otherKey = Key::special(KeyKind::OtherSpecial);

bool isLetter(int b) { return (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z'); }

// xterm's modifier parameter: 1 none, 5 Ctrl; any other mix is a key the
// editor has no use for.
constexpr int noModifier = 1;
constexpr int ctrlModifier = 5;

Key withModifier(KeyKind plain, int modifier) {
    if (modifier == noModifier) return Key::special(plain);
    if (modifier != ctrlModifier) return otherKey;
    switch (plain) {
    case KeyKind::Left: return Key::special(KeyKind::CtrlLeft);
    case KeyKind::Right: return Key::special(KeyKind::CtrlRight);
    case KeyKind::Home: return Key::special(KeyKind::CtrlHome);
    case KeyKind::End: return Key::special(KeyKind::CtrlEnd);
    case KeyKind::PageDown: return Key::special(KeyKind::CtrlPageDown);
    default: return otherKey;
    }
}

Key functionKey(int number, int modifier) {
    if (modifier != noModifier) return otherKey;
    return Key::special(KeyKind::Function, static_cast<std::uint8_t>(number));
}

// The cursor and editing keys that end in a letter: ESC [ A, ESC O H ...
Key letterFinal(int final, int modifier) {
    switch (final) {
    case 'A': return withModifier(KeyKind::Up, modifier);
    case 'B': return withModifier(KeyKind::Down, modifier);
    case 'C': return withModifier(KeyKind::Right, modifier);
    case 'D': return withModifier(KeyKind::Left, modifier);
    case 'H': return withModifier(KeyKind::Home, modifier);
    case 'F': return withModifier(KeyKind::End, modifier);
    case 'P': case 'Q': case 'R': case 'S': return functionKey(final - 'P' + 1, modifier);
    default: return otherKey;
    }
}

// The keys of the form ESC [ number ~ (VT220 editing keys and F5 and up).
Key tildeFinal(int number, int modifier) {
    switch (number) {
    case 1: case 7: return withModifier(KeyKind::Home, modifier);
    case 2: return withModifier(KeyKind::Insert, modifier);
    case 3: return withModifier(KeyKind::Delete, modifier);
    case 4: case 8: return withModifier(KeyKind::End, modifier);
    case 5: return withModifier(KeyKind::PageUp, modifier);
    case 6: return withModifier(KeyKind::PageDown, modifier);
    case 11: case 12: case 13: case 14: case 15: return functionKey(number - 10, modifier);
    case 17: case 18: case 19: case 20: case 21: return functionKey(number - 11, modifier);
    case 23: case 24: return functionKey(number - 12, modifier);
    default: return otherKey;
    }
}

// Numbers of a parameter string such as "1;5"; an empty one counts as absent.
std::vector<int> parameters(const std::string& text) {
    std::vector<int> out{0};
    for (char c : text) {
        if (c == ';') {
            out.push_back(0);
        } else if (out.back() < 10000) {
            out.back() = out.back() * 10 + (c - '0');
        }
    }
    return out;
}

}  // namespace

Key KeyDecoder::next(ByteSource& in) {
    int b = in.peek();
    if (skipLineFeed_ && b == lineFeed) {
        in.advance();
        b = in.peek();
    }
    skipLineFeed_ = false;
    if (b < 0) return Key::special(KeyKind::EndOfInput);
    in.advance();
    const auto byte = static_cast<std::uint8_t>(b);
    if (byte == escape) return afterEscape(in);
    if (byte < 0x20) return controlKey(byte);
    if (byte == 0x7F) return keys::backspace;  // what most terminals send for Backspace
    if (byte < 0x80) return Key::character(byte);
    return utf8Sequence(byte, in);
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

Key KeyDecoder::afterEscape(ByteSource& in) {
    const int b = in.peek();
    if (b == '[') {
        in.advance();
        return csiSequence(in);
    }
    if (b == 'O') {
        in.advance();
        if (in.peek() < 0) return Key::special(KeyKind::Alt, 'O');
        return ss3Sequence(in);
    }
    if (isLetter(b)) {
        in.advance();
        return Key::special(KeyKind::Alt, static_cast<std::uint8_t>(b));
    }
    // Anything else after ESC is a key of its own, read next.
    return Key::character(escape);
}

Key KeyDecoder::csiSequence(ByteSource& in) {
    std::string params;
    int b = in.peek();
    if (b == '[') {
        // The linux console's F1 to F5: ESC [ [ A .. ESC [ [ E.
        in.advance();
        b = in.peek();
        if (b < 'A' || b > 'E') return otherKey;
        in.advance();
        return functionKey(b - 'A' + 1, noModifier);
    }
    bool plain = true;  // parameters made of digits and ';' only
    while ((b = in.peek()) >= 0x20 && b <= 0x3F) {
        in.advance();
        if ((b < '0' || b > '9') && b != ';') plain = false;  // intermediates, private marks
        params += static_cast<char>(b);
    }
    if (b < 0x40 || b > 0x7E) return otherKey;  // cut short: not a key we know
    in.advance();
    if (!plain) return otherKey;
    const std::vector<int> p = parameters(params);
    const int modifier = p.size() > 1 && p[1] > 0 ? p[1] : noModifier;
    if (b == '~') return tildeFinal(p[0], modifier);
    // ESC [ A .. ESC [ F carry the number 1 (or none) before the modifier.
    if (p[0] > 1) return otherKey;
    return letterFinal(b, modifier);
}

Key KeyDecoder::ss3Sequence(ByteSource& in) {
    int modifier = noModifier;
    int b = in.peek();
    if (b >= '0' && b <= '9') {  // old xterm modifiers: ESC O 5 D
        modifier = b - '0';
        in.advance();
        b = in.peek();
    }
    if (b < 0x40 || b > 0x7E) return otherKey;
    in.advance();
    // The numeric keypad in application mode.
    if (b >= 'p' && b <= 'y') return Key::character(static_cast<std::uint8_t>('0' + (b - 'p')));
    switch (b) {
    case 'M': return keys::enter;
    case 'j': return Key::character('*');
    case 'k': return Key::character('+');
    case 'm': return Key::character('-');
    case 'n': return Key::character('.');
    case 'o': return Key::character('/');
    case 'X': return Key::character('=');
    case 'c': return Key::special(KeyKind::CtrlRight);  // rxvt
    case 'd': return Key::special(KeyKind::CtrlLeft);   // rxvt
    default: return letterFinal(b, modifier);
    }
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
