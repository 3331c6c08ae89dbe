/*
 * Feeds byte strings to KeyDecoder and compares the whole list of keys that comes out, so a lost,
 * doubled or misplaced key fails as surely as a wrong one. The decoder is built in two ways: with
 * a flag for scripted input, where line feed may or may not mean Enter, or with a key table and a
 * reply sink for a live terminal. Both are pulled by calling next on one byte source until it
 * gives EndOfInput. Live runs also collect the terminal's replies, which must reach the sink and
 * stay out of the keys.
 */
#include "codec/key_decoder.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace meridiana {
namespace {

// One decoder serves the whole string, since a key may depend on bytes read for the one before.
// EndOfInput ends the loop and is not stored, so empty input gives an empty list.
std::vector<Key> decodeAll(std::string_view bytes, bool lineFeedIsEnter = true) {
    KeyDecoder decoder(lineFeedIsEnter);
    TextByteSource in(bytes);
    std::vector<Key> keys;
    for (Key key = decoder.next(in); key.kind != KeyKind::EndOfInput; key = decoder.next(in)) keys.push_back(key);
    return keys;
}

Key ch(std::uint8_t c) { return Key::character(c); }
// The code carries what the kind alone leaves open: the number of a function key (5 for F5) or the
// character typed with Alt. It stays 0 for the other kinds.
Key sp(KeyKind kind, std::uint8_t code = 0) { return Key::special(kind, code); }
// The one answer expected for input that was read but has no key of its own: a character outside
// the code page, an unknown sequence or one cut short.
const Key other = sp(KeyKind::OtherSpecial);

// The bytes are a std::string, but one built from a literal ends at the first NUL, so the NUL case
// is built by length instead.
struct Case {
    const char* name;
    std::string bytes;
    std::vector<Key> keys;
};

TEST(KeyDecoder, TurnsTerminalBytesIntoKeys) {
    // Some literals are split, as in ESC then 45, because a hex escape takes every hex digit after
    // it: unsplit, 1b45 would be a single escape. In the UTF-8 case, C3 A9 is U+00E9, which the
    // code page holds at 0x82.
    const Case cases[] = {
        {"printable ASCII", "a1-.E ", {ch('a'), ch('1'), ch('-'), ch('.'), ch('E'), ch(' ')}},
        {"UTF-8 back to the code page", "\xC3\xA9\xC3\xA8\xE2\x96\x91", {ch(0x82), ch(0x8A), ch(0xB0)}},
        {"no such character in the code page", "\xE2\x82\xAC", {other}},
        {"a picture of a control code is no control key", "\xE2\x86\x90\xE2\x99\xA5", {other, other}},
        {"a stray continuation byte", "\x80x", {other, ch('x')}},
        {"a cut UTF-8 sequence leaves the next byte alone", "\xC3x", {other, ch('x')}},
        {"overlong UTF-8", "\xC0\xAF", {other, other}},
        {"control bytes", "\x02\x03\x05\x0B\x0E\x12\x14\x15\x1C\x1D\x1E\x1F",
         {ch(2), ch(3), ch(5), ch(11), ch(14), ch(18), ch(20), ch(21), ch(28), ch(29), ch(30), ch(31)}},
        {"Tab and Ctrl+H", "\t\b", {ch(9), ch(8)}},
        {"DEL is Backspace", "\x7F", {ch(8)}},
        {"NUL gives no character", std::string(1, '\0'), {other}},
        {"line feed, carriage return, CR LF: one Enter each", "\n\r\r\n", {ch(13), ch(13), ch(13)}},
        {"arrows", "\x1b[A\x1b[B\x1b[C\x1b[D\x1bOA\x1bOD",
         {sp(KeyKind::Up), sp(KeyKind::Down), sp(KeyKind::Right), sp(KeyKind::Left), sp(KeyKind::Up), sp(KeyKind::Left)}},
        {"Home and End, every form", "\x1b[H\x1b[F\x1bOH\x1bOF\x1b[1~\x1b[4~\x1b[7~\x1b[8~",
         {sp(KeyKind::Home), sp(KeyKind::End), sp(KeyKind::Home), sp(KeyKind::End), sp(KeyKind::Home),
          sp(KeyKind::End), sp(KeyKind::Home), sp(KeyKind::End)}},
        {"Ins, Del, PgUp, PgDn", "\x1b[2~\x1b[3~\x1b[5~\x1b[6~",
         {sp(KeyKind::Insert), sp(KeyKind::Delete), sp(KeyKind::PageUp), sp(KeyKind::PageDown)}},
        {"Ctrl with arrows, Home, End, PgDn", "\x1b[1;5D\x1b[1;5C\x1b[1;5H\x1b[1;5F\x1b[6;5~",
         {sp(KeyKind::CtrlLeft), sp(KeyKind::CtrlRight), sp(KeyKind::CtrlHome), sp(KeyKind::CtrlEnd),
          sp(KeyKind::CtrlPageDown)}},
        {"other modifiers and Ctrl+Up", "\x1b[1;2D\x1b[1;3C\x1b[1;5A\x1b[5;5~", {other, other, other, other}},
        {"F1 to F4", "\x1bOP\x1bOQ\x1bOR\x1bOS",
         {sp(KeyKind::Function, 1), sp(KeyKind::Function, 2), sp(KeyKind::Function, 3), sp(KeyKind::Function, 4)}},
        {"F5 to F12", "\x1b[15~\x1b[17~\x1b[18~\x1b[19~\x1b[20~\x1b[21~\x1b[23~\x1b[24~",
         {sp(KeyKind::Function, 5), sp(KeyKind::Function, 6), sp(KeyKind::Function, 7), sp(KeyKind::Function, 8),
          sp(KeyKind::Function, 9), sp(KeyKind::Function, 10), sp(KeyKind::Function, 11),
          sp(KeyKind::Function, 12)}},
        {"the linux console's F1", "\x1b[[A", {sp(KeyKind::Function, 1)}},
        {"Shift+F1 and unknown sequences", "\x1b[1;2P\x1b[200~\x1b[?1;2c\x1b[Z", {other, other, other, other}},
        {"keypad in application mode", "\x1bOp\x1bOy\x1bOn\x1bOM", {ch('0'), ch('9'), ch('.'), ch(13)}},
        {"Alt with a letter", "\x1bx\x1bQ", {sp(KeyKind::Alt, 'x'), sp(KeyKind::Alt, 'Q')}},
        {"a lone ESC", "\x1b", {ch(27)}},
        {"ESC then digits: Esc and the digits", "\x1b" "45", {ch(27), ch('4'), ch('5')}},
        {"ESC ESC: two Esc", "\x1b\x1b", {ch(27), ch(27)}},
        {"ESC then Enter", "\x1b\n", {ch(27), ch(13)}},
        {"a cut sequence", "\x1b[1;5", {other}},
        {"a sequence cut by a control byte", "\x1b[1\x03", {other, ch(3)}},
    };
    for (const Case& c : cases) EXPECT_EQ(decodeAll(c.bytes), c.keys) << c.name;
}

// With the flag off, the line feed after a carriage return is no longer absorbed: CR LF LF gives
// 13, 10, 10, where the default gives two Enters.
TEST(KeyDecoder, LineFeedIsCtrlJWhereItIsNotEnter) {
    EXPECT_EQ(decodeAll("\r\n\n", false), (std::vector<Key>{ch(13), ch(10), ch(10)}));
}

// Since Enter is returned at once, a line feed that belongs to it can only be dropped by a later
// call to next. The decoder therefore carries state between calls and must not be replaced in the
// middle of the input.
TEST(KeyDecoder, CarriageReturnDoesNotWaitForTheLineFeed) {
    // Enter comes back before the next byte is looked at, so a live pipe
    // never holds the key back.
    KeyDecoder decoder(true);
    TextByteSource in("\r");
    EXPECT_EQ(decoder.next(in), ch(13));
    EXPECT_EQ(decoder.next(in).kind, KeyKind::EndOfInput);
}

// The replies a live terminal's decoder handed over.
class RecordedReplies final : public ReplySink {
public:
    // Copies the bytes, so the record does not depend on how long the decoder keeps the viewed
    // text.
    void reply(std::string_view sequence) override { replies.emplace_back(sequence); }
    std::vector<std::string> replies;
};

// Keys and replies are kept as two lists, each in its own order; where a reply fell among the keys
// is not recorded.
struct LiveDecoding {
    std::vector<Key> keys;
    std::vector<std::string> replies;
};

// The sink is declared before the decoder that reports to it, so it is destroyed after it. An
// empty table leaves only the decoder's built-in sequences.
LiveDecoding decodeLive(std::string_view bytes, const KeyTable& table = {}) {
    RecordedReplies sink;
    KeyDecoder decoder(table, sink);
    TextByteSource in(bytes);
    LiveDecoding out;
    for (Key key = decoder.next(in); key.kind != KeyKind::EndOfInput; key = decoder.next(in)) out.keys.push_back(key);
    out.replies = sink.replies;
    return out;
}

// Text around a reply must decode as if the reply were absent: 4, a reply, 5 and Enter still give
// three keys. Broken replies never reach the sink. One cut short or with overlong parameters
// becomes a single refused key, while an overlong string is swallowed up to its terminator and
// gives none.
TEST(KeyDecoder, TakesTheTerminalsRepliesOutOfTheKeys) {
    const std::string attributes = "\x1b[?64;1;2;4;6;9;15;22c", kitty = "\x1b_Gi=31;OK\x1b\\", cell = "\x1b[6;20;10t";
    const struct {
        const char* name;
        std::string bytes;
        std::vector<Key> keys;
        std::vector<std::string> replies;
    } cases[] = {
        {"all three before a key", kitty + cell + attributes + "4", {ch('4')}, {kitty, cell, attributes}},
        {"between the keys of an entry", "4" + kitty + "5\r", {ch('4'), ch('5'), ch(13)}, {kitty}},
        {"a refusal is a reply too", "\x1b_Gi=31;ENOTSUPPORTED:\x1b\\x", {ch('x')}, {"\x1b_Gi=31;ENOTSUPPORTED:\x1b\\"}},
        {"the largest sixel, and mlterm's refusal of it", "5\x1b[?2;0;1000;800S\x1b[?1;3;0S\r",
         {ch('5'), ch(13)}, {"\x1b[?2;0;1000;800S", "\x1b[?1;3;0S"}},
        {"a lone Esc right before a reply stays Esc", "\x1b" + attributes, {ch(27)}, {attributes}},
        {"a reply cut short is one refused key", "\x1b_Gi=31;O", {other}, {}},
        {"a reply too long to be ours is one refused key", "\x1b[?" + std::string(100, '1') + "c7", {other, ch('7')}, {}},
        {"an endless string is no key", "\x1b_G" + std::string(100000, 'A') + "\x1b\\8", {ch('8')}, {}},
    };
    for (const auto& c : cases) {
        const LiveDecoding decoded = decodeLive(c.bytes);
        EXPECT_EQ(decoded.keys, c.keys) << c.name;
        EXPECT_EQ(decoded.replies, c.replies) << c.name;
    }
}

TEST(KeyDecoder, AltWithAnyKeyIsOneKeyFromATerminal) {
    // Scripted, ESC is a key of its own before anything but a letter; from
    // a terminal, whatever came with the ESC was typed with Alt.
    const struct {
        const char* name;
        std::string bytes;
        std::vector<Key> keys;
    } cases[] = {
        {"Alt with a letter or a digit", "\x1bx\x1b" "5", {sp(KeyKind::Alt, 'x'), sp(KeyKind::Alt, '5')}},
        {"Alt with Enter", "\x1b\r", {other}},
        {"Alt with an arrow that sends ESC first", "\x1b\x1b[D", {other}},
        {"Alt with Esc", "\x1b\x1b", {other}},
        {"Alt with a character of the code page", "\x1b\xC3\xA9" "a", {other, ch('a')}},
        {"the ESC of a sequence is no Alt", "\x1b[A\x1bOD", {sp(KeyKind::Up), sp(KeyKind::Left)}},
        {"a lone Esc", "\x1b", {ch(27)}},
    };
    // In the code page case the ESC takes both bytes of the UTF-8 character with it, so one
    // refused key comes out and the plain a after it survives.
    for (const auto& c : cases) EXPECT_EQ(decodeLive(c.bytes).keys, c.keys) << c.name;
}

TEST(KeyDecoder, TheTablesStringsComeFirst) {
    const KeyTable table = {
        {"\x1b" "A", sp(KeyKind::Up)},                // a VT52 arrow, not Alt+A
        {"\x1b[1;5D", sp(KeyKind::CtrlLeft)},
        {"\x1b[11~", sp(KeyKind::Function, 5)},       // another meaning than xterm's F1
        {"\x7F", ch('x')},                            // no ESC: not looked up
    };
    // ESC B is not in the table and falls through to the Alt rule. DEL is in it as x, yet still
    // comes out as Backspace (8), because the lookup covers only strings that begin with ESC.
    EXPECT_EQ(decodeLive("\x1b" "A\x1b" "B\x1b[1;5D\x1b[11~\x7F", table).keys,
              (std::vector<Key>{sp(KeyKind::Up), sp(KeyKind::Alt, 'B'), sp(KeyKind::CtrlLeft), sp(KeyKind::Function, 5), ch(8)}));
}

// The bytes of a sequence that never ends: ESC [, then `count` semicolons,
// then the final byte and a key, made as they are read.
class EndlessParameters final : public ByteSource {
public:
    explicit EndlessParameters(std::size_t count) : count_(count) {}
    // Looking does not move the position, so repeated calls give the same byte until advance. With
    // count 63, positions 0 and 1 are ESC [, 2 to 64 are semicolons, 65 is H, 66 is x, and from 67
    // on the answer is -1.
    int peek() override {
        if (at_ < 2) return "\x1b["[at_];
        if (at_ < 2 + count_) return ';';
        // The returns above guarantee that at_ is at least 2 + count_ here, so this unsigned
        // subtraction cannot wrap.
        const std::size_t tail = at_ - 2 - count_;
        return tail < 2 ? "Hx"[tail] : -1;
    }
    void advance() override { ++at_; }

private:
    std::size_t count_;
    std::size_t at_ = 0;
};

TEST(KeyDecoder, AnEndlessParameterStringIsOneRefusedKey) {
    // 64 bytes of parameters are taken; more are one refused key, however
    // many, and the key after it comes through.
    for (std::size_t count : {std::size_t{63}, std::size_t{64}, std::size_t{65}, std::size_t{5'000'000}}) {
        // The limit must hold in both modes. The counts stand just below, at and just above it,
        // and the five million shows that length alone changes nothing.
        for (bool scripted : {true, false}) {
            RecordedReplies sink;
            KeyDecoder decoder = scripted ? KeyDecoder(true) : KeyDecoder(KeyTable{}, sink);
            EndlessParameters in(count);
            std::vector<Key> keys;
            for (Key key = decoder.next(in); key.kind != KeyKind::EndOfInput; key = decoder.next(in)) keys.push_back(key);
            // ESC [ ; ... H is Home while it fits: the parameters are empty.
            const Key first = count <= 64 ? sp(KeyKind::Home) : other;
            // The x proves that the decoder read on through the final H even after giving up on
            // the parameters; stopping early would turn leftover semicolons or the H into extra
            // keys.
            EXPECT_EQ(keys, (std::vector<Key>{first, ch('x')})) << count << (scripted ? " scripted" : " live");
        }
    }
}

// The house sign sits at 0x7F in the code page and is accepted as a character, though a typed byte
// 0x7F means Backspace. The smiling face is the code page's picture for code 1, and is refused so
// that it cannot pass for a control key.
TEST(KeyDecoder, UnicodeOutsideTheCodePageIsRefused) {
    EXPECT_EQ(keyForUnicode(U'é'), ch(0x82));
    EXPECT_EQ(keyForUnicode(U'⌂'), ch(0x7F));
    EXPECT_EQ(keyForUnicode(U'☺'), other);
    EXPECT_EQ(keyForUnicode(U'€'), other);
}

}  // namespace
}  // namespace meridiana
