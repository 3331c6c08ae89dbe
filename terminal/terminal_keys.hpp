#pragma once
// The keyboard of a terminal: its bytes, read through ncurses with its key
// translation off (its read also tells of a resize), decoded by the one
// KeyDecoder with the terminal description's key strings. The terminal's
// replies to the probe are taken out of the bytes whenever they come.
#include <curses.h>

#include <chrono>
#include <deque>
#include <functional>
#include <optional>

#include "codec/key_decoder.hpp"
#include "core/key.hpp"

namespace meridiana {

struct KeyboardEvent {
    enum class Type { Press, Resize, Closed } type;
    Key key{};
};

// The key strings of the terminal description ncurses has set up.
KeyTable describedKeyTable();

// The terminal's bytes as the decoder takes them: the first byte of a key is
// awaited as long as the caller says, each further one at most the escape
// delay, since the bytes of one key come together.
class TerminalBytes final : public ByteSource {
public:
    enum class Wait { Byte, Resize, Closed, Timeout };

    // After ncurses is up, on the terminal it reads (inputFd). Reads
    // through a pad, which ncurses never refreshes behind the program's back.
    void setUp(int inputFd);
    TerminalBytes() = default;
    ~TerminalBytes();
    // It owns its pad: one owner, deleted once.
    TerminalBytes(const TerminalBytes&) = delete;
    TerminalBytes& operator=(const TerminalBytes&) = delete;

    // Until a byte is there (for peek), the terminal changes size or goes
    // away, or timeoutMs pass (negative: no limit).
    Wait await(int timeoutMs);
    // Whether something is there to read without waiting.
    bool ready();
    // A resize that came in the middle of a key, reported once.
    bool takeResize();

    int peek() override;
    void advance() override { pending_ = -1; }

private:
    // ncurses' read of one byte or a resize, waiting at most timeoutMs.
    int read(int timeoutMs);
    // What the read gave: a byte (kept for peek), a resize, or nothing.
    std::optional<Wait> take(int c);
    Wait awaitBlocking();

    WINDOW* input_ = nullptr;
    int fd_ = -1;
    int pending_ = -1;
    bool resized_ = false;
};

class TerminalKeys {
public:
    // After ncurses is up, on the terminal it reads (inputFd); the replies
    // to the probe go to `replies`.
    void setUp(int inputFd, ReplySink& replies);

    // Blocks until a key, a resize or the loss of the terminal.
    KeyboardEvent next();
    // Drops the keys typed ahead; a reply in among them still counts.
    void discard();
    // Reads what comes until done() or for at most `limit`, keeping the keys
    // for next().
    void awaitReplies(const std::function<bool()>& done, std::chrono::milliseconds limit);

private:
    // An event within timeoutMs (negative: no limit); nullopt when none came
    // or the bytes were a reply.
    std::optional<KeyboardEvent> read(int timeoutMs);

    TerminalBytes bytes_;
    KeyDecoder decoder_{false};
    std::deque<KeyboardEvent> typedAhead_;
};

}  // namespace meridiana
