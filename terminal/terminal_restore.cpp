#include "terminal/terminal_restore.hpp"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <curses.h>
#include <cstring>
#include <iterator>
#include <string>
#include <termios.h>
#include <unistd.h>

#include "files/fd_io.hpp"

namespace meridiana {

namespace {

// Everything the handlers touch is plain static storage filled in advance.
struct SavedState {
    int fd = -1;
    bool haveModes = false;
    termios modes{};
    char reset[512]{};
    std::size_t resetLength = 0;
    char stop[128]{};
    std::size_t stopLength = 0;
    struct sigaction inherited[9]{};  // the actions of endingSignals at the start
};
SavedState saved;
// Set only outside the key wait; read by the stop handler only inside it.
std::string resumeBytes;
volatile std::sig_atomic_t armed = 0;
volatile std::sig_atomic_t stopArmed = 0;
bool stopHandled = false;
volatile std::sig_atomic_t atKeyWait = 0;    // the program sleeps in a read of the keyboard
volatile std::sig_atomic_t stopPending = 0;  // a stop came while the program was busy

constexpr int endingSignals[] = {SIGTERM, SIGHUP, SIGQUIT, SIGINT, SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
static_assert(std::size(endingSignals) == std::size(SavedState{}.inherited));

// The signals a user may ask the program to ignore (nohup and the like).
bool mayBeIgnored(int sig) { return sig == SIGTERM || sig == SIGHUP || sig == SIGQUIT || sig == SIGINT; }

extern "C" void onEndingSignal(int sig) {
    const int savedErrno = errno;
    restoreTerminalNow();
    // SA_RESETHAND put the default action back; the signal stays blocked
    // until this handler returns and then ends the process as it would have.
    std::signal(sig, SIG_DFL);
    ::raise(sig);
    errno = savedErrno;
}

extern "C" void onStop(int) {
    // In the middle of a write the stop waits for the next key wait: its own
    // sequences inside a picture's string would break the picture.
    if (!atKeyWait) {
        stopPending = 1;
        return;
    }
    const int savedErrno = errno;
    if (armed && stopArmed) writeAll(STDOUT_FILENO, {saved.stop, saved.stopLength});
    endwin();
    // The stop itself, as the default action has it; the process continues
    // here on SIGCONT.
    struct sigaction ours {}, stopNow {};
    stopNow.sa_handler = SIG_DFL;
    sigemptyset(&stopNow.sa_mask);
    ::sigaction(SIGTSTP, &stopNow, &ours);
    sigset_t tstp;
    sigemptyset(&tstp);
    sigaddset(&tstp, SIGTSTP);
    ::sigprocmask(SIG_UNBLOCK, &tstp, nullptr);
    ::kill(::getpid(), SIGTSTP);
    ::sigprocmask(SIG_BLOCK, &tstp, nullptr);
    ::sigaction(SIGTSTP, &ours, nullptr);
    // Modes changed by the shell meanwhile are the ones to come back to at
    // the end; the update takes the program's own again and repaints it all.
    def_shell_mode();
    doupdate();
    if (armed) writeAll(STDOUT_FILENO, resumeBytes);
    errno = savedErrno;
}

}  // namespace

void setStopSequence(std::string_view bytes) {
    stopArmed = 0;
    saved.stopLength = std::min(bytes.size(), sizeof saved.stop);
    std::memcpy(saved.stop, bytes.data(), saved.stopLength);
    stopArmed = 1;
}

void setResumeSequence(std::string bytes) { resumeBytes = std::move(bytes); }

void enterKeyWait() noexcept {
    atKeyWait = 1;
    if (stopPending) {
        stopPending = 0;
        ::raise(SIGTSTP);
    }
}

void leaveKeyWait() noexcept { atKeyWait = 0; }

void installStopHandler() {
    struct sigaction current {};
    // Ignored at the start: no job control to take part in.
    if (::sigaction(SIGTSTP, nullptr, &current) != 0 || current.sa_handler != SIG_DFL) return;
    struct sigaction action {};
    action.sa_handler = onStop;
    sigemptyset(&action.sa_mask);
    // Restarted: the key wait goes on reading after the resume.
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTSTP, &action, nullptr);
    stopHandled = true;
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
    for (std::size_t i = 0; i < std::size(endingSignals); ++i) {
        const int sig = endingSignals[i];
        ::sigaction(sig, nullptr, &saved.inherited[i]);
        if (mayBeIgnored(sig) && saved.inherited[i].sa_handler == SIG_IGN) continue;
        ::sigaction(sig, &action, nullptr);
    }
    armed = 1;
}

void restoreTerminalNow() noexcept {
    if (!armed) return;
    armed = 0;
    if (saved.resetLength > 0) writeAll(STDOUT_FILENO, {saved.reset, saved.resetLength});
    if (saved.haveModes) ::tcsetattr(saved.fd, TCSANOW, &saved.modes);
}

void disarmRestore() noexcept {
    armed = 0;
    for (std::size_t i = 0; i < std::size(endingSignals); ++i) ::sigaction(endingSignals[i], &saved.inherited[i], nullptr);
    // The stop handler would draw the screen again after a resume.
    if (stopHandled) std::signal(SIGTSTP, SIG_DFL);
}

}  // namespace meridiana
