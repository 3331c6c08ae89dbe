#pragma once
// The keyboard of a terminal through ncurses: its key codes, the extended
// names of the Ctrl keys, the usual xterm sequences where the terminal's
// entry lacks them, and the lone Esc told from Alt with a key.
#include <curses.h>

#include <deque>
#include <map>

#include "console/key.hpp"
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

    // One ncurses input item, as wget_wch gave it.
    struct Item {
        int status;  // OK for a character, KEY_CODE_YES for a key code
        wint_t value;
    };

private:
    friend class WaitingBytes;

    bool readItem(Item& item, bool wait);
    bool waitingItem(Item& item);  // the next item if one is already there, kept
    Key afterEscape();
    Key keyForCode(int code) const;
    void learnSequence(const char* sequence, KeyKind kind);

    WINDOW* input_ = nullptr;
    std::deque<Item> pending_;
    std::map<int, KeyKind> learned_;
    int nextOwnCode_ = 0x6000;
    KeyDecoder decoder_{false};
};

// The key of a character ncurses delivered.
Key keyForCharacter(wint_t c);

}  // namespace meridiana
