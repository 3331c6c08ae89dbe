#include "platform/terminal_probe.hpp"

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <string>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>
#include <vector>

#include "platform/fd_io.hpp"

namespace meridiana {

namespace {

// The kitty query (a 1x1 picture the terminal only checks), the cell size in
// pixels, and the primary device attributes last: every terminal answers
// that one, so its reply ends the wait.
constexpr std::string_view queries = "\x1b_Gi=31,s=1,v=1,a=q,t=d,f=24;AAAA\x1b\\"
                                     "\x1b[16t"
                                     "\x1b[c";
constexpr int replyTimeoutMs = 150;

bool startsWith(const char* text, std::string_view prefix) {
    return text && std::string_view(text).substr(0, prefix.size()) == prefix;
}

std::vector<int> numbers(std::string_view text) {
    std::vector<int> out{0};
    for (char c : text) {
        if (c == ';') {
            out.push_back(0);
        } else if (c >= '0' && c <= '9' && out.back() < 100000) {
            out.back() = out.back() * 10 + (c - '0');
        }
    }
    return out;
}

// The end of the device attributes reply, ESC [ ? ... c, or npos.
std::size_t attributesEnd(std::string_view replies) {
    const std::size_t start = replies.find("\x1b[?");
    if (start == std::string_view::npos) return start;
    return replies.find('c', start);
}

}  // namespace

bool pixelGraphicsConceivable(const char* term, const char* tmux) {
    if (tmux && *tmux) return false;
    if (startsWith(term, "screen") || startsWith(term, "tmux")) return false;
    return !(term && std::string_view(term) == "linux");
}

TerminalTraits parseProbeReplies(std::string_view replies) {
    TerminalTraits traits;
    bool sixel = false, kitty = false;
    const std::size_t attributesStart = replies.find("\x1b[?");
    const std::size_t attributesStop = attributesEnd(replies);
    if (attributesStop != std::string_view::npos) {
        for (int n : numbers(replies.substr(attributesStart + 3, attributesStop - attributesStart - 3))) {
            if (n == 4) sixel = true;
        }
    }
    const std::size_t graphics = replies.find("\x1b_Gi=31;");
    if (graphics != std::string_view::npos && replies.substr(graphics + 8, 2) == "OK") kitty = true;
    const std::size_t cell = replies.find("\x1b[6;");
    if (cell != std::string_view::npos) {
        const std::size_t stop = replies.find('t', cell);
        if (stop != std::string_view::npos) {
            const std::vector<int> n = numbers(replies.substr(cell + 4, stop - cell - 4));
            if (n.size() == 2 && n[0] > 0 && n[1] > 0) {
                traits.cellHeight = n[0];
                traits.cellWidth = n[1];
            }
        }
    }
    // kitty's protocol carries true colour and needs no palette: the better
    // of the two where a terminal offers both.
    traits.protocol = kitty ? PixelProtocol::Kitty : sixel ? PixelProtocol::Sixel : PixelProtocol::None;
    return traits;
}

TerminalTraits probeTerminal(int inputFd, int outputFd) {
    TerminalTraits traits;
    winsize size{};
    const bool havePixels = ::ioctl(outputFd, TIOCGWINSZ, &size) == 0 && size.ws_xpixel > 0 &&
                            size.ws_ypixel > 0 && size.ws_col > 0 && size.ws_row > 0;
    if (!pixelGraphicsConceivable(std::getenv("TERM"), std::getenv("TMUX"))) return traits;

    termios before{};
    if (::tcgetattr(inputFd, &before) != 0) return traits;
    termios quiet = before;
    quiet.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
    quiet.c_cc[VMIN] = 0;
    quiet.c_cc[VTIME] = 0;
    ::tcsetattr(inputFd, TCSANOW, &quiet);

    std::string replies;
    if (writeAll(outputFd, queries)) {
        using Clock = std::chrono::steady_clock;
        const auto deadline = Clock::now() + std::chrono::milliseconds(replyTimeoutMs);
        while (attributesEnd(replies) == std::string::npos) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
            if (left <= 0) break;
            pollfd in{inputFd, POLLIN, 0};
            if (::poll(&in, 1, static_cast<int>(left)) <= 0) continue;
            char chunk[256];
            const ssize_t n = ::read(inputFd, chunk, sizeof chunk);
            if (n <= 0) break;
            replies.append(chunk, static_cast<std::size_t>(n));
        }
    }
    // Replies that come later than the wait must not read as keys.
    ::tcflush(inputFd, TCIFLUSH);
    ::tcsetattr(inputFd, TCSANOW, &before);

    traits = parseProbeReplies(replies);
    if (havePixels) {
        traits.cellWidth = size.ws_xpixel / size.ws_col;
        traits.cellHeight = size.ws_ypixel / size.ws_row;
    }
    return traits;
}

}  // namespace meridiana
