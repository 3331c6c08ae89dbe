#include "platform/terminal_keys.hpp"

#include <cerrno>
#include <cstring>

namespace meridiana {

namespace {

constexpr int escape = 0x1B;
constexpr Key otherKey = Key::special(KeyKind::OtherSpecial);

bool isValidString(const char* s) { return s != nullptr && s != reinterpret_cast<char*>(-1) && *s != '\0'; }

bool isLetterOrDigit(int c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

// Extended names of the Ctrl variants in the terminal's own entry.
struct NamedKey {
    const char* capability;
    KeyKind kind;
};
constexpr NamedKey extendedNames[] = {
    {"kLFT5", KeyKind::CtrlLeft}, {"kRIT5", KeyKind::CtrlRight},   {"kHOM5", KeyKind::CtrlHome},
    {"kEND5", KeyKind::CtrlEnd},  {"kNXT5", KeyKind::CtrlPageDown},
};

// What xterm and its followers send, for entries that lack some of it (the
// entry in use inside tmux often names Home and End Find and Select).
struct KnownSequence {
    const char* sequence;
    KeyKind kind;
};
constexpr KnownSequence xtermSequences[] = {
    {"\x1b[1;5D", KeyKind::CtrlLeft}, {"\x1b[1;5C", KeyKind::CtrlRight}, {"\x1b[1;5H", KeyKind::CtrlHome},
    {"\x1b[1;5F", KeyKind::CtrlEnd},  {"\x1b[6;5~", KeyKind::CtrlPageDown},
    {"\x1b[1~", KeyKind::Home},       {"\x1b[4~", KeyKind::End},         {"\x1b[7~", KeyKind::Home},
    {"\x1b[8~", KeyKind::End},        {"\x1b[H", KeyKind::Home},         {"\x1b[F", KeyKind::End},
    {"\x1bOH", KeyKind::Home},        {"\x1bOF", KeyKind::End},          {"\x1b[2~", KeyKind::Insert},
    {"\x1b[3~", KeyKind::Delete},     {"\x1b[5~", KeyKind::PageUp},      {"\x1b[6~", KeyKind::PageDown},
    {"\x1b[A", KeyKind::Up},          {"\x1b[B", KeyKind::Down},         {"\x1b[C", KeyKind::Right},
    {"\x1b[D", KeyKind::Left},        {"\x1bOA", KeyKind::Up},           {"\x1bOB", KeyKind::Down},
    {"\x1bOC", KeyKind::Right},       {"\x1bOD", KeyKind::Left},
};

// ncurses' own codes for the keys the editor knows.
Key keyForCoreCode(int code) {
    if (code >= KEY_F(1) && code <= KEY_F(12)) return Key::special(KeyKind::Function, static_cast<std::uint8_t>(code - KEY_F0));
    switch (code) {
    case KEY_LEFT: return Key::special(KeyKind::Left);
    case KEY_RIGHT: return Key::special(KeyKind::Right);
    case KEY_UP: return Key::special(KeyKind::Up);
    case KEY_DOWN: return Key::special(KeyKind::Down);
    case KEY_HOME: case KEY_A1: return Key::special(KeyKind::Home);
    case KEY_END: case KEY_C1: return Key::special(KeyKind::End);
    case KEY_PPAGE: case KEY_A3: return Key::special(KeyKind::PageUp);
    case KEY_NPAGE: case KEY_C3: return Key::special(KeyKind::PageDown);
    case KEY_IC: return Key::special(KeyKind::Insert);
    case KEY_DC: return Key::special(KeyKind::Delete);
    case KEY_BACKSPACE: return keys::backspace;
    case KEY_ENTER: return keys::enter;
    default: return otherKey;
    }
}

}  // namespace

// The items already waiting, as bytes for the decoder: after an ESC only
// ASCII, after the lead byte of a UTF-8 character only the bytes above it.
// Anything else (a key code among them) ends the sequence and stays pending.
class WaitingBytes final : public ByteSource {
public:
    WaitingBytes(TerminalKeys& keys, int low, int lead = -1) : keys_(keys), low_(low), lead_(lead) {}
    int peek() override {
        if (lead_ >= 0) return lead_;
        TerminalKeys::Item item{};
        if (!keys_.waitingItem(item) || item.isCode() || item.value < low_ || item.value >= low_ + 0x80) return -1;
        return item.value;
    }
    void advance() override {
        if (lead_ >= 0) {
            lead_ = -1;  // taken from ncurses already
        } else {
            keys_.pending_.pop_front();
        }
    }

private:
    TerminalKeys& keys_;
    int low_;
    int lead_;
};

Key keyForCharacter(int c) {
    if (c == 0x7F || c == 0x08) return keys::backspace;  // Backspace, as either byte
    if (c <= 0 || c > 0x7F) return otherKey;
    return Key::character(static_cast<std::uint8_t>(c));
}

void TerminalKeys::setUp() {
    input_ = newpad(1, 1);
    keypad(input_, TRUE);
    for (const NamedKey& named : extendedNames) {
        const char* sequence = tigetstr(const_cast<char*>(named.capability));
        if (isValidString(sequence)) learnSequence(sequence, named.kind);
    }
    for (const KnownSequence& known : xtermSequences) learnSequence(known.sequence, known.kind);
}

TerminalKeys::~TerminalKeys() {
    if (input_) delwin(input_);
}

void TerminalKeys::learnSequence(const char* sequence, KeyKind kind) {
    const int code = key_defined(sequence);
    if (code < 0) return;  // a prefix of another key's sequence: leave it alone
    if (code == 0) {
        const int own = nextOwnCode_++;
        if (define_key(sequence, own) == OK) learned_[own] = kind;
        return;
    }
    // Bound already: to a key ncurses names for us, or to one (Find, Select,
    // an extended name) that means this key here.
    if (keyForCoreCode(code).kind == KeyKind::OtherSpecial && !learned_.count(code)) learned_[code] = kind;
}

bool TerminalKeys::readItem(Item& item, bool wait) {
    wtimeout(input_, wait ? -1 : 0);
    for (;;) {
        errno = 0;
        const int value = wgetch(input_);
        if (value != ERR) {
            item = {value};
            return true;
        }
        // A signal that was handled (a stop and continue) cuts a wait short.
        if (wait && errno == EINTR) continue;
        return false;
    }
}

bool TerminalKeys::waitingItem(Item& item) {
    if (pending_.empty()) {
        Item fresh{};
        if (!readItem(fresh, false)) return false;
        pending_.push_back(fresh);
    }
    item = pending_.front();
    return true;
}

KeyboardEvent TerminalKeys::next() {
    Item item{};
    if (!pending_.empty()) {
        item = pending_.front();
        pending_.pop_front();
    } else if (!readItem(item, true)) {
        // With a blocking read, ERR means the terminal is gone (end of file
        // or a read error).
        return {KeyboardEvent::Type::Closed};
    }
    if (item.isCode()) {
        if (item.value == KEY_RESIZE) return {KeyboardEvent::Type::Resize};
        return {KeyboardEvent::Type::Press, keyForCode(item.value)};
    }
    if (item.value == escape) return {KeyboardEvent::Type::Press, afterEscape()};
    if (item.value >= 0x80) return {KeyboardEvent::Type::Press, afterUtf8Lead(item.value)};
    return {KeyboardEvent::Type::Press, keyForCharacter(item.value)};
}

Key TerminalKeys::afterUtf8Lead(int lead) {
    // A character's bytes arrive together; a byte that does not belong to
    // it (or a lead byte that is no UTF-8 at all) gives a refused key, and
    // the bytes after it are keys of their own.
    WaitingBytes bytes(*this, 0x80, lead);
    return decoder_.next(bytes);
}

Key TerminalKeys::afterEscape() {
    // ncurses has already waited its escape delay: what is there now was sent
    // with the ESC, by a key that holds Alt or by a sequence ncurses does not know.
    Item item{};
    if (!waitingItem(item)) return Key::character(static_cast<std::uint8_t>(escape));
    if (item.isCode()) {
        if (item.value == KEY_RESIZE) return Key::character(static_cast<std::uint8_t>(escape));
        pending_.pop_front();
        return otherKey;  // Alt with a special key
    }
    if (item.value == '[' || item.value == 'O') {
        WaitingBytes bytes(*this, 0);
        return decoder_.afterEscape(bytes);
    }
    pending_.pop_front();
    if (isLetterOrDigit(item.value)) return Key::special(KeyKind::Alt, static_cast<std::uint8_t>(item.value));
    // Alt with any other key; with a non-ASCII character, all of its bytes.
    if (item.value >= 0x80) afterUtf8Lead(item.value);
    return otherKey;
}

Key TerminalKeys::keyForCode(int code) const {
    const auto learned = learned_.find(code);
    if (learned != learned_.end()) return Key::special(learned->second);
    return keyForCoreCode(code);
}

void TerminalKeys::discard() {
    pending_.clear();
    flushinp();
}

}  // namespace meridiana
