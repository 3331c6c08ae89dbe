#pragma once
// The keyboard of a terminal through ncurses: its key codes, the extended
// names of the Ctrl keys, the usual xterm sequences where the terminal's
// entry lacks them, and the lone Esc told from Alt with a key.
#include <curses.h>

#include <deque>
#include <map>

#include "core/key.hpp"
#include "platform/key_decoder.hpp"

namespace meridiana {

struct KeyboardEvent {
    enum class Type { Press, Resize, Closed } type;
    Key key{};
};

class TerminalKeys {
public:
    // After ncurses is up. Reads through a pad, which ncurses never refreshes
    // behind the program's back.
    void setUp();
    ~TerminalKeys();

    // Blocks until a key, a resize or the loss of the terminal.
    KeyboardEvent next();
    void discard();

    // One ncurses input item, as wgetch gave it: a byte, or a key code
    // (KEY_MIN and up). Bytes, not wide characters: ncurses' own decoding
    // swallows the keys after a byte that is not UTF-8 and then reports an
    // error that looks like a lost terminal.
    struct Item {
        int value;
        bool isCode() const { return value >= KEY_MIN; }
    };

private:
    friend class WaitingBytes;

    bool readItem(Item& item, bool wait);
    bool waitingItem(Item& item);  // the next item if one is already there, kept
    Key afterEscape();
    Key afterUtf8Lead(int lead);
    Key keyForCode(int code) const;
    void learnSequence(const char* sequence, KeyKind kind);

    WINDOW* input_ = nullptr;
    std::deque<Item> pending_;
    std::map<int, KeyKind> learned_;
    int nextOwnCode_ = 0x6000;
    KeyDecoder decoder_{false};
};

// The key of an ASCII byte ncurses delivered.
Key keyForCharacter(int c);

}  // namespace meridiana
