#include "platform/terminal_restore.hpp"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <termios.h>
#include <unistd.h>

namespace meridiana {

namespace {

// Everything the handler touches is plain static storage filled in advance.
struct SavedState {
    int fd = -1;
    bool haveModes = false;
    termios modes{};
    char reset[512]{};
    std::size_t resetLength = 0;
    char stop[128]{};
    std::size_t stopLength = 0;
    char resume[64]{};
    std::size_t resumeLength = 0;
    struct sigaction ncursesStop {};
};
SavedState saved;
volatile std::sig_atomic_t armed = 0;
volatile std::sig_atomic_t stopArmed = 0;
volatile std::sig_atomic_t resumeArmed = 0;

constexpr int endingSignals[] = {SIGTERM, SIGHUP, SIGQUIT, SIGINT, SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

void writeAllRaw(int fd, const char* data, std::size_t length) noexcept {
    while (length > 0) {
        const ssize_t n = ::write(fd, data, length);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        data += n;
        length -= static_cast<std::size_t>(n);
    }
}

extern "C" void onEndingSignal(int sig) {
    const int savedErrno = errno;
    restoreTerminalNow();
    // SA_RESETHAND put the default action back; the signal stays blocked
    // until this handler returns and then ends the process as it would have.
    std::signal(sig, SIG_DFL);
    ::raise(sig);
    errno = savedErrno;
}

extern "C" void onStop(int sig) {
    const int savedErrno = errno;
    if (armed && stopArmed) writeAllRaw(STDOUT_FILENO, saved.stop, saved.stopLength);
    // ncurses: endwin, the stop itself, and on resume its modes and a redraw.
    saved.ncursesStop.sa_handler(sig);
    if (armed && resumeArmed) writeAllRaw(STDOUT_FILENO, saved.resume, saved.resumeLength);
    errno = savedErrno;
}

}  // namespace

void setStopSequence(std::string_view bytes) {
    stopArmed = 0;
    saved.stopLength = std::min(bytes.size(), sizeof saved.stop);
    std::memcpy(saved.stop, bytes.data(), saved.stopLength);
    stopArmed = 1;
}

void setResumeSequence(std::string_view bytes) {
    resumeArmed = 0;
    saved.resumeLength = std::min(bytes.size(), sizeof saved.resume);
    std::memcpy(saved.resume, bytes.data(), saved.resumeLength);
    resumeArmed = 1;
}

void wrapStopHandler() {
    struct sigaction current {};
    if (::sigaction(SIGTSTP, nullptr, &current) != 0) return;
    // Ignored, or left to the default: nothing of ncurses' to wrap.
    if ((current.sa_flags & SA_SIGINFO) || current.sa_handler == SIG_IGN || current.sa_handler == SIG_DFL) return;
    saved.ncursesStop = current;
    struct sigaction action {};
    action.sa_handler = onStop;
    sigemptyset(&action.sa_mask);
    // Restarted, as ncurses has it: an interrupted read leaves an error
    // among its keys.
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTSTP, &action, nullptr);
}

void saveTerminalModes(int fd) {
    saved.fd = fd;
    saved.haveModes = ::tcgetattr(fd, &saved.modes) == 0;
}

void setResetSequence(std::string_view bytes) {
    armed = 0;  // no handler reads a half-written sequence
    saved.resetLength = std::min(bytes.size(), sizeof saved.reset);
    std::memcpy(saved.reset, bytes.data(), saved.resetLength);
    armed = 1;
}

void installRestoreHandlers() {
    struct sigaction action {};
    action.sa_handler = onEndingSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESETHAND;
    for (int sig : endingSignals) ::sigaction(sig, &action, nullptr);
    armed = 1;
}

void restoreTerminalNow() noexcept {
    if (!armed) return;
    armed = 0;
    if (saved.resetLength > 0) writeAllRaw(STDOUT_FILENO, saved.reset, saved.resetLength);
    if (saved.haveModes) ::tcsetattr(saved.fd, TCSANOW, &saved.modes);
}

void disarmRestore() noexcept {
    armed = 0;
    for (int sig : endingSignals) std::signal(sig, SIG_DFL);
    // ncurses' own handler would draw the screen again after a resume.
    if (saved.ncursesStop.sa_handler != nullptr) std::signal(SIGTSTP, SIG_DFL);
}

}  // namespace meridiana
