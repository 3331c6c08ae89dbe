#pragma once
// Every escape sequence the program sends to a terminal or reads from one,
// with what each does. ESC is 0x1B; CSI is ESC [, SS3 is ESC O, APC is ESC _
// (a string sent to the application), DCS is ESC P and ST, the end of such a
// string, is ESC \. Sixel pictures are one DCS ... ST string (below); the
// terminal description adds its own strings (sgr0, smkx,
// rmkx, cnorm, rmcup and the keys below) at run time.
#include <cstdint>
#include <string_view>

#include "core/key.hpp"

namespace meridiana::sequences {

// ---- Sent: modes ----

// xterm's "Alt sends Escape" mode (1036), saved and then set: Alt with a key
// arrives as ESC and the key, not as an accented character.
inline constexpr std::string_view altAsEscape = "\x1b[?1036s\x1b[?1036h";
// Mode 1036 back as it was saved.
inline constexpr std::string_view altRestore = "\x1b[?1036r";

// ---- Sent: the cursor ----

// DECSCUSR: a steady block (insert mode), a steady underline (overwrite
// mode), the terminal's own shape.
inline constexpr std::string_view cursorBlock = "\x1b[2 q";
inline constexpr std::string_view cursorUnderline = "\x1b[4 q";
inline constexpr std::string_view cursorDefault = "\x1b[0 q";
// The linux console's cursor size: a block, an underline, its own size.
inline constexpr std::string_view linuxCursorBlock = "\x1b[?4c";
inline constexpr std::string_view linuxCursorUnderline = "\x1b[?2c";
inline constexpr std::string_view linuxCursorDefault = "\x1b[?0c";
// DECSC and DECRC: the cursor saved and put back around a picture.
inline constexpr std::string_view saveCursor = "\x1b" "7";
inline constexpr std::string_view restoreCursor = "\x1b" "8";
// CUP 1;1: the top left cell, where a picture starts.
inline constexpr std::string_view cursorTopLeft = "\x1b[1;1H";

// ---- Sent: sixel graphics ----

// DCS q: a sixel picture, in pixels of aspect 1:1 (P1 0) whose unpainted
// positions take the background (P2 0); ST ends it.
inline constexpr std::string_view sixelStart = "\x1bPq";
// " 1 ; 1 ; width ; height: the raster attributes, aspect 1:1 and the size,
// which the terminal fills with the background before the picture.
inline constexpr std::string_view sixelRasterAttributes = "\"1;1;";
// # n ; 2 ; r ; g ; b: colour register n in RGB percent; # n alone selects it.
inline constexpr char sixelColour = '#';
inline constexpr std::string_view sixelRgb = ";2";
// ! n c: the sixel c n times; $ back to the start of the band; - the next
// band, six pixel rows lower. A sixel is '?' plus its six bits, top row first.
inline constexpr char sixelRepeat = '!';
inline constexpr char sixelBandStart = '$';
inline constexpr char sixelNextBand = '-';
inline constexpr char sixelEmpty = '?';
// SGR 40: a black background, for terminals whose sixel background is the
// text's; DECRC after the picture takes the attributes back.
inline constexpr std::string_view blackBackground = "\x1b[40m";

// ---- Sent: kitty graphics ----

// APC G keys ; data ST: one chunk of a picture.
inline constexpr std::string_view kittyStart = "\x1b_G";
inline constexpr std::string_view stringTerminator = "\x1b\\";
// Deletes every picture on the screen, quietly (q=2: no reply).
inline constexpr std::string_view kittyDeleteAll = "\x1b_Ga=d,q=2\x1b\\";

// ---- Sent: the probe of what the terminal can show ----

// A kitty query: a 1x1 picture that the terminal checks but neither stores
// nor shows; a terminal with the protocol answers APC G i=31 ; OK ST.
inline constexpr std::string_view kittyQuery = "\x1b_Gi=31,s=1,v=1,a=q,t=d,f=24;AAAA\x1b\\";
// XTWINOPS 16: the size of a cell in pixels, answered CSI 6 ; height ; width t.
inline constexpr std::string_view cellSizeQuery = "\x1b[16t";
// XTSMGRAPHICS 2 ; 4: the largest sixel picture the terminal ever shows,
// answered CSI ? 2 ; 0 ; width ; height S (xterm: its maxGraphicSize,
// 1000x1000 unless set); a larger picture xterm drops whole. Not 2 ; 1, the
// current limit: xterm bounds that by the window as it is at start, which
// the window may outgrow before the picture.
inline constexpr std::string_view sixelLimitQuery = "\x1b[?2;4;0S";
// DA1, the primary device attributes, answered CSI ? n ; n ... c (4 among
// the numbers: sixel). Every terminal answers it, so it goes last.
inline constexpr std::string_view deviceAttributesQuery = "\x1b[c";

// ---- Read: the replies to the probe ----

// The start of the kitty answer inside APC ... ST, and its word for yes.
inline constexpr std::string_view kittyReplyStart = "\x1b_Gi=31;";
inline constexpr std::string_view kittyReplyOk = "OK";
// CSI 6 ; height ; width t: the cell size.
inline constexpr std::string_view cellSizeReplyStart = "\x1b[6;";
inline constexpr char windowReportFinal = 't';
// CSI ? ... c: the device attributes; 4 among the numbers is sixel.
inline constexpr std::string_view attributesReplyStart = "\x1b[?";
inline constexpr char attributesFinal = 'c';
inline constexpr int sixelAttribute = 4;
// CSI ? 2 ; 0 ; width ; height S: the largest sixel (item 2, status 0).
inline constexpr std::string_view sixelLimitReplyStart = "\x1b[?2;0;";
inline constexpr char graphicsReplyFinal = 'S';

// ---- Read: the keys ----

inline constexpr std::uint8_t escape = 0x1B;
inline constexpr char csiIntroducer = '[';
inline constexpr char ss3Introducer = 'O';
inline constexpr char apcIntroducer = '_';
inline constexpr char stringTerminatorFinal = '\\';
// CSI parameter bytes (digits ; < = > ?) and intermediates (space to /) run
// from 0x20 to 0x3F; a final byte from 0x40 to 0x7E ends the sequence.
inline constexpr int firstFinal = 0x40, lastFinal = 0x7E;
// The longest parameter string or reply taken: no key or reply of ours is
// longer, and anything longer is one refused key, never a growing buffer.
inline constexpr std::size_t maxSequenceBytes = 64;

// xterm's modifier parameter (CSI 1 ; m X, CSI n ; m ~, SS3 m X): 1 none,
// 5 Ctrl; any other mix is a key the editor has no use for.
inline constexpr int noModifier = 1;
inline constexpr int ctrlModifier = 5;

// A key told by its final byte: CSI X, CSI 1 ; m X and SS3 X.
struct FinalKey {
    char final;
    Key key;
};
inline constexpr FinalKey letterKeys[] = {
    {'A', Key::special(KeyKind::Up)},          {'B', Key::special(KeyKind::Down)},
    {'C', Key::special(KeyKind::Right)},       {'D', Key::special(KeyKind::Left)},
    {'H', Key::special(KeyKind::Home)},        {'F', Key::special(KeyKind::End)},
    {'P', Key::special(KeyKind::Function, 1)}, {'Q', Key::special(KeyKind::Function, 2)},
    {'R', Key::special(KeyKind::Function, 3)}, {'S', Key::special(KeyKind::Function, 4)},
};
// SS3 X alone: the numeric keypad in application mode, and rxvt's Ctrl with
// the arrows.
inline constexpr FinalKey ss3OnlyKeys[] = {
    {'p', Key::character('0')}, {'q', Key::character('1')}, {'r', Key::character('2')},
    {'s', Key::character('3')}, {'t', Key::character('4')}, {'u', Key::character('5')},
    {'v', Key::character('6')}, {'w', Key::character('7')}, {'x', Key::character('8')},
    {'y', Key::character('9')}, {'M', keys::enter},         {'j', Key::character('*')},
    {'k', Key::character('+')}, {'m', Key::character('-')}, {'n', Key::character('.')},
    {'o', Key::character('/')}, {'X', Key::character('=')}, {'c', Key::special(KeyKind::CtrlRight)},
    {'d', Key::special(KeyKind::CtrlLeft)},
};
// The linux console's F1 to F5: CSI [ A to CSI [ E.
inline constexpr char linuxFunctionIntroducer = '[';
inline constexpr char linuxFirstFunction = 'A', linuxLastFunction = 'E';

// A key told by its number: CSI n ~ and CSI n ; m ~ (the VT220 editing keys,
// F5 and up).
struct NumberKey {
    int number;
    Key key;
};
inline constexpr char numberKeyFinal = '~';
inline constexpr NumberKey numberKeys[] = {
    {1, Key::special(KeyKind::Home)},          // Find on a VT220
    {2, Key::special(KeyKind::Insert)},        {3, Key::special(KeyKind::Delete)},
    {4, Key::special(KeyKind::End)},           // Select on a VT220
    {5, Key::special(KeyKind::PageUp)},        {6, Key::special(KeyKind::PageDown)},
    {7, Key::special(KeyKind::Home)},          {8, Key::special(KeyKind::End)},  // rxvt
    {11, Key::special(KeyKind::Function, 1)},  {12, Key::special(KeyKind::Function, 2)},
    {13, Key::special(KeyKind::Function, 3)},  {14, Key::special(KeyKind::Function, 4)},
    {15, Key::special(KeyKind::Function, 5)},  {17, Key::special(KeyKind::Function, 6)},
    {18, Key::special(KeyKind::Function, 7)},  {19, Key::special(KeyKind::Function, 8)},
    {20, Key::special(KeyKind::Function, 9)},  {21, Key::special(KeyKind::Function, 10)},
    {23, Key::special(KeyKind::Function, 11)}, {24, Key::special(KeyKind::Function, 12)},
};

// The terminal description's key strings read at start, over the sequences
// above where a terminal sends something else; only strings that start with
// ESC are taken (Backspace comes as DEL or Ctrl+H, both read as Backspace).
// The keypad's corners (ka1 and the like) are left out: in application mode
// they are its digits.
struct DescribedKey {
    const char* capability;
    Key key;
};
inline constexpr DescribedKey describedKeys[] = {
    {"kcub1", Key::special(KeyKind::Left)},         {"kcuf1", Key::special(KeyKind::Right)},
    {"kcuu1", Key::special(KeyKind::Up)},           {"kcud1", Key::special(KeyKind::Down)},
    {"khome", Key::special(KeyKind::Home)},         {"kend", Key::special(KeyKind::End)},
    {"kpp", Key::special(KeyKind::PageUp)},         {"knp", Key::special(KeyKind::PageDown)},
    {"kich1", Key::special(KeyKind::Insert)},       {"kdch1", Key::special(KeyKind::Delete)},
    {"kent", keys::enter},
    {"kf1", Key::special(KeyKind::Function, 1)},    {"kf2", Key::special(KeyKind::Function, 2)},
    {"kf3", Key::special(KeyKind::Function, 3)},    {"kf4", Key::special(KeyKind::Function, 4)},
    {"kf5", Key::special(KeyKind::Function, 5)},    {"kf6", Key::special(KeyKind::Function, 6)},
    {"kf7", Key::special(KeyKind::Function, 7)},    {"kf8", Key::special(KeyKind::Function, 8)},
    {"kf9", Key::special(KeyKind::Function, 9)},    {"kf10", Key::special(KeyKind::Function, 10)},
    {"kf11", Key::special(KeyKind::Function, 11)},  {"kf12", Key::special(KeyKind::Function, 12)},
    // Extended names (ncurses' xterm entries): Ctrl with the editing keys.
    {"kLFT5", Key::special(KeyKind::CtrlLeft)},     {"kRIT5", Key::special(KeyKind::CtrlRight)},
    {"kHOM5", Key::special(KeyKind::CtrlHome)},     {"kEND5", Key::special(KeyKind::CtrlEnd)},
    {"kNXT5", Key::special(KeyKind::CtrlPageDown)}, {"kPRV5", Key::special(KeyKind::OtherSpecial)},
};

}  // namespace meridiana::sequences
