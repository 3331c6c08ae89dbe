#include "cli/process.hpp"

#include <cstdio>
#include <exception>
#include <fcntl.h>
#include <unistd.h>

#include "app/run.hpp"
#include "cli/user_locale.hpp"
#include "core/exit_status.hpp"
#include "core/translation.hpp"
#include "files/fd_io.hpp"
#include "terminal/line_interrupt.hpp"
#include "terminal/plain_host.hpp"
#include "terminal/terminal_host.hpp"

namespace meridiana {

namespace {

// The keyboard a terminal and standard output not: standard output becomes
// the terminal, for the whole run to be seen while typing; the descriptor
// returned keeps the file, for the transcript. -1 when there is none to keep.
int takeTerminalForTranscript() {
    if (!::isatty(STDIN_FILENO) || ::isatty(STDOUT_FILENO)) return -1;
    const int transcript = ::fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 3);
    const int terminal = transcript < 0 ? -1 : ::open("/dev/tty", O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (terminal < 0 || ::dup2(terminal, STDOUT_FILENO) < 0) {
        if (transcript >= 0) ::close(transcript);
        if (terminal >= 0) ::close(terminal);
        return -1;
    }
    ::close(terminal);
    return transcript;
}

// Standard output is the file again (for what comes after the run), once.
void giveBackOutput(int& transcript) {
    if (transcript < 0) return;
    ::dup2(transcript, STDOUT_FILENO);
    ::close(transcript);
    transcript = -1;
}

}  // namespace

int runProgram(DialState* entered) {
    int transcript = takeTerminalForTranscript();
    struct OutputBack {
        int& transcript;
        ~OutputBack() { giveBackOutput(transcript); }
    } outputBack{transcript};
    std::unique_ptr<TerminalHost> terminal;
    if (::isatty(STDIN_FILENO) && ::isatty(STDOUT_FILENO)) terminal = TerminalHost::open();
    // A terminal ncurses cannot drive: the file gets the screens alone.
    if (!terminal) giveBackOutput(transcript);
    try {
        if (terminal) {
            TranscriptHost withTranscript(*terminal, transcript);
            const int status = transcript >= 0 ? runMeridiana(withTranscript, entered) : runMeridiana(*terminal, entered);
            terminal->restore();
            return status;
        }
        // A terminal that ncurses cannot drive gets the screens as lines.
        const bool lineInput = ::isatty(STDIN_FILENO), console = lineInput && ::isatty(STDOUT_FILENO);
        if (lineInput) catchLineInterrupts();
        PlainHost plain(STDIN_FILENO, STDOUT_FILENO, lineInput, console);
        return runMeridiana(plain, entered);
    } catch (const OutputFailure& failure) {
        if (terminal) terminal->restore();
        sayError(trf("meridiana: impossibile scrivere gli schermi: %s", {failure.what()}));
        return outputFailureExitStatus;
    } catch (const std::exception& e) {
        // The terminal first, so the message lands on the user's own screen.
        if (terminal) terminal->restore();
        sayError(trf("meridiana: errore interno: %s", {e.what()}));
        return internalErrorExitStatus;
    }
}

}  // namespace meridiana
