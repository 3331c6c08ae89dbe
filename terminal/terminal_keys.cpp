#include "terminal/terminal_keys.hpp"

#include <cerrno>
#include <csignal>
#include <poll.h>

#include "codec/escape_sequences.hpp"
#include "terminal/terminfo.hpp"

namespace meridiana {

namespace {

using Clock = std::chrono::steady_clock;

// How long the rest of a key may lag behind its first byte: long enough for
// a sequence sent at once, short enough that a lone Esc acts at once.
constexpr int escapeDelayMs = 25;
// Keys typed while the program waits for a reply are kept, up to this many.
constexpr std::size_t maxTypedAhead = 4096;

// SIGWINCH held back outside the wait itself: a resize that comes between
// ncurses' read and the wait is delivered as the wait starts, and ends it.
class HeldResizes {
public:
    HeldResizes() {
        sigset_t resize;
        sigemptyset(&resize);
        sigaddset(&resize, SIGWINCH);
        sigprocmask(SIG_BLOCK, &resize, &before_);
    }
    ~HeldResizes() { sigprocmask(SIG_SETMASK, &before_, nullptr); }
    HeldResizes(const HeldResizes&) = delete;
    HeldResizes& operator=(const HeldResizes&) = delete;
    const sigset_t* duringWait() const { return &before_; }

private:
    sigset_t before_;
};

int millisecondsUntil(Clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

}  // namespace

KeyTable describedKeyTable() {
    KeyTable table;
    for (const sequences::DescribedKey& described : sequences::describedKeys) {
        std::string bytes = terminfoString(described.capability);
        if (!bytes.empty()) table.emplace_back(std::move(bytes), described.key);
    }
    return table;
}

void TerminalBytes::setUp(int inputFd) {
    fd_ = inputFd;
    input_ = newpad(1, 1);
    // The bytes as they come: the decoder knows the keys.
    keypad(input_, FALSE);
}

TerminalBytes::~TerminalBytes() {
    if (input_) delwin(input_);
}

int TerminalBytes::read(int timeoutMs) {
    wtimeout(input_, timeoutMs);
    errno = 0;
    return wgetch(input_);
}

std::optional<TerminalBytes::Wait> TerminalBytes::take(int c) {
    if (c == KEY_RESIZE) return Wait::Resize;
    if (c == ERR) return std::nullopt;
    pending_ = c;
    return Wait::Byte;
}

TerminalBytes::Wait TerminalBytes::await(int timeoutMs) {
    if (pending_ >= 0) return Wait::Byte;
    if (timeoutMs < 0) return awaitBlocking();
    const HeldResizes held;
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    bool readable = false, polled = false;
    for (;;) {
        if (const std::optional<Wait> got = take(read(0))) return *got;
        // Readable, yet no byte: the end of the terminal or a read error.
        if (readable && errno != EINTR) return Wait::Closed;
        const int left = millisecondsUntil(deadline);
        if (polled && left == 0) return Wait::Timeout;
        polled = true;
        const timespec limit{left / 1000, (left % 1000) * 1000000L};
        pollfd in{fd_, POLLIN, 0};
        // A signal (a resize, a stop and continue) ends the wait early.
        readable = ::ppoll(&in, 1, &limit, held.duringWait()) > 0;
    }
}

TerminalBytes::Wait TerminalBytes::awaitBlocking() {
    // A plain blocking read, in which ncurses also learns of a resize.
    for (;;) {
        if (const std::optional<Wait> got = take(read(-1))) return *got;
        // A signal that was handled (a stop and continue) cuts the read
        // short; any other error, or the end of input, is the terminal gone.
        if (errno != EINTR) return Wait::Closed;
    }
}

bool TerminalBytes::ready() {
    if (pending_ >= 0 || resized_) return true;
    pollfd in{fd_, POLLIN, 0};
    return ::poll(&in, 1, 0) > 0;
}

bool TerminalBytes::takeResize() {
    const bool resized = resized_;
    resized_ = false;
    return resized;
}

int TerminalBytes::peek() {
    if (pending_ < 0 && !resized_ && await(escapeDelayMs) == Wait::Resize) resized_ = true;
    return pending_;
}

void TerminalKeys::setUp(int inputFd, ReplySink& replies) {
    bytes_.setUp(inputFd);
    decoder_ = KeyDecoder(describedKeyTable(), replies);
}

std::optional<KeyboardEvent> TerminalKeys::read(int timeoutMs) {
    if (bytes_.takeResize()) return KeyboardEvent{KeyboardEvent::Type::Resize};
    switch (bytes_.await(timeoutMs)) {
    case TerminalBytes::Wait::Resize: return KeyboardEvent{KeyboardEvent::Type::Resize};
    case TerminalBytes::Wait::Closed: return KeyboardEvent{KeyboardEvent::Type::Closed};
    case TerminalBytes::Wait::Timeout: return std::nullopt;
    case TerminalBytes::Wait::Byte: break;
    }
    const Key key = decoder_.next(bytes_);
    if (key.kind == KeyKind::EndOfInput) return std::nullopt;  // only a reply came
    return KeyboardEvent{KeyboardEvent::Type::Press, key};
}

KeyboardEvent TerminalKeys::next() {
    for (;;) {
        if (!typedAhead_.empty()) {
            const KeyboardEvent event = typedAhead_.front();
            typedAhead_.pop_front();
            return event;
        }
        if (const std::optional<KeyboardEvent> event = read(-1)) return *event;
    }
}

void TerminalKeys::awaitReplies(const std::function<bool()>& done, std::chrono::milliseconds limit) {
    const Clock::time_point deadline = Clock::now() + limit;
    while (!done() && typedAhead_.size() < maxTypedAhead) {
        const int left = millisecondsUntil(deadline);
        if (left == 0) return;
        const std::optional<KeyboardEvent> event = read(left);
        if (!event) continue;
        typedAhead_.push_back(*event);
        if (event->type == KeyboardEvent::Type::Closed) return;
    }
}

void TerminalKeys::discard() {
    // Key by key rather than a flush of the terminal's queue: a reply in
    // among the keys is taken, and a resize still redraws.
    const auto isPress = [](const KeyboardEvent& e) { return e.type == KeyboardEvent::Type::Press; };
    std::erase_if(typedAhead_, isPress);
    while (bytes_.ready()) {
        const std::optional<KeyboardEvent> event = read(0);
        if (!event || isPress(*event)) continue;
        typedAhead_.push_back(*event);
        if (event->type == KeyboardEvent::Type::Closed) return;
    }
}

}  // namespace meridiana
