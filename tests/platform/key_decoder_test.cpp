/*
 * Feeds byte strings, as a terminal sends them, to KeyDecoder and compares the keys that come out.
 * Most cases are rows of one table, each run through decodeAll with a fresh decoder, so no state
 * passes from row to row. The other tests cover line feed as a key of its own, a carriage return
 * at the end of the input, and keyForUnicode called directly. Input that stands for no known key
 * is expected as `other`, not dropped.
 */
#include "platform/key_decoder.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace meridiana {
namespace {

// Calls next until it reports EndOfInput, which is not put in the list. A decoder that never
// reported it would hang the test here.
std::vector<Key> decodeAll(std::string_view bytes, bool lineFeedIsEnter = true) {
    KeyDecoder decoder(lineFeedIsEnter);
    TextByteSource in(bytes);
    std::vector<Key> keys;
    for (Key key = decoder.next(in); key.kind != KeyKind::EndOfInput; key = decoder.next(in)) keys.push_back(key);
    return keys;
}

Key ch(std::uint8_t c) { return Key::character(c); }
Key sp(KeyKind kind, std::uint8_t code = 0) { return Key::special(kind, code); }
const Key other = sp(KeyKind::OtherSpecial);

struct Case {
    const char* name;
    // A std::string carries its length, which the NUL row needs: it holds one zero byte, where a
    // plain C string would convert to an empty one.
    std::string bytes;
    std::vector<Key> keys;
};

TEST(KeyDecoder, TurnsTerminalBytesIntoKeys) {
    // The row \n\r\r\n has four bytes but three Enters, since only the last line feed follows a
    // carriage return and joins it. A sequence cut by byte 3 gives `other` and then ch(3), so the
    // control byte is not lost. The literal "\x1b" "45" is split because the hex escape would
    // otherwise take in the digits.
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

TEST(KeyDecoder, LineFeedIsCtrlJWhereItIsNotEnter) {
    // With the switch off, the line feed after a carriage return is not swallowed: three bytes
    // give three keys.
    EXPECT_EQ(decodeAll("\r\n\n", false), (std::vector<Key>{ch(13), ch(10), ch(10)}));
}

TEST(KeyDecoder, CarriageReturnDoesNotWaitForTheLineFeed) {
    // Enter comes back before the next byte is looked at, so a live pipe
    // never holds the key back.
    KeyDecoder decoder(true);
    TextByteSource in("\r");
    EXPECT_EQ(decoder.next(in), ch(13));
    // The Enter leaves nothing pending, so the next call reports the end and no second key.
    EXPECT_EQ(decoder.next(in).kind, KeyKind::EndOfInput);
}

TEST(KeyDecoder, UnicodeOutsideTheCodePageIsRefused) {
    EXPECT_EQ(keyForUnicode(U'é'), ch(0x82));
    // Here 0x7F is a character of the code page, while the byte 0x7F from a terminal is Backspace,
    // code 8, in the table above.
    EXPECT_EQ(keyForUnicode(U'⌂'), ch(0x7F));
    EXPECT_EQ(keyForUnicode(U'☺'), other);
    EXPECT_EQ(keyForUnicode(U'€'), other);
}

}  // namespace
}  // namespace meridiana
